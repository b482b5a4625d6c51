#pragma once

#include "base/Settings.h"
#include "options/OptionFields.h"
#include "options/OptionsDialogTable.h"
#include "options/SettingsSaving.h"
#include "ui/FormDialog.h"
#include "ui/SortedComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

namespace tolve {

class FileCaches;
class Screen;

// The options dialog (form fmOption): shows settings, and on OK makes new
// ones of its fields and hands them to its caller's keeper, which saves
// them. It changes no file itself. Constructing it is its load step. It ends
// Accepted on OK only; Cancel, Esc and the close box end it Rejected.
class OptionsDialog final : public FormDialog {
    Q_OBJECT
public:
    // Asks for a story file for the start-file box; empty when cancelled.
    using StoryBrowser = std::function<std::optional<QString>(QWidget& parent)>;

    // Placed next to owner (the menu). The font list offers the screen's
    // font families; the screen must outlive the dialog. OK hands the new
    // settings to keep, when given. Without browseStory the start-file
    // button shows the shared story open dialog. Folders and files are
    // looked up through files, the caches of the owner's run, when given.
    OptionsDialog(QWidget& owner, const Settings& shown, const Screen& screen, SettingsKeeper keep,
        StoryBrowser browseStory = {}, FileCaches* files = nullptr);

    // Shows the dialog modally: the new settings on OK, nothing otherwise.
    std::optional<Settings> run();

private:
    void fillFontList();
    void showFields(const OptionFields& fields);
    OptionFields shownFields() const;
    void applyStartFileRule();
    void browseDirectory();
    void browseStartFile();
    void acceptFields();

    QLabel& m_dataDirectoryLabel = control<QLabel>(OptionsRole::DataDirectoryLabel);
    QLineEdit& m_dataDirectory = control<QLineEdit>(OptionsRole::DataDirectoryText);
    QPushButton& m_browseDataDirectory = control<QPushButton>(OptionsRole::DataDirectoryBrowse);
    QLabel& m_startFileLabel = control<QLabel>(OptionsRole::StartFileLabel);
    QLineEdit& m_startFile = control<QLineEdit>(OptionsRole::StartFileText);
    QPushButton& m_browseStartFile = control<QPushButton>(OptionsRole::StartFileBrowse);
    QCheckBox& m_startFromMenu = control<QCheckBox>(OptionsRole::StartFromMenuCheck);
    QLabel& m_fontLabel = control<QLabel>(OptionsRole::FontLabel);
    SortedComboBox& m_fontList = control<SortedComboBox>(OptionsRole::FontList);
    QLineEdit& m_fontSize = control<QLineEdit>(OptionsRole::FontSizeText);
    QLabel& m_frameWidthLabel = control<QLabel>(OptionsRole::FrameWidthLabel);
    QLineEdit& m_frameWidth = control<QLineEdit>(OptionsRole::FrameWidthText);
    QCheckBox& m_center = control<QCheckBox>(OptionsRole::CenterCheck);
    QLabel& m_frameHeightLabel = control<QLabel>(OptionsRole::FrameHeightLabel);
    QLineEdit& m_frameHeight = control<QLineEdit>(OptionsRole::FrameHeightText);
    QCheckBox& m_color256 = control<QCheckBox>(OptionsRole::Color256Check);
    QPushButton& m_okButton = control<QPushButton>(OptionsRole::OkButton);
    QPushButton& m_cancelButton = control<QPushButton>(OptionsRole::CancelButton);
    QCheckBox& m_pageSound = control<QCheckBox>(OptionsRole::PageSoundCheck);

    Settings m_shown;
    SettingsKeeper m_keep;
    std::optional<Settings> m_confirmed;
    StoryBrowser m_browseStory;
    // The font list's entry for the settings' font name, when it has one.
    QString m_fontEntryOfSettings;
    FileCaches* m_files = nullptr;
};

} // namespace tolve
