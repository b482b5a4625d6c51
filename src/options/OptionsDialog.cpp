#include "options/OptionsDialog.h"

#include "base/Paths.h"
#include "base/Screen.h"
#include "base/Settings.h"
#include "options/DirectoryChooser.h"
#include "options/FontFamilies.h"
#include "ui/MessageBox.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "ui/StoryOpenDialog.h"

namespace tolve {

OptionsDialog::OptionsDialog(QWidget& owner, const Settings& shown, const QString& iniPath, const Screen& screen,
    StoryBrowser browseStory, FileCaches* files)
    : FormDialog(&owner, OptionsDialogTable(), screen)
    , m_shown(shown)
    , m_iniPath(iniPath)
    , m_browseStory(std::move(browseStory))
    , m_files(files)
{
    // The open dialog starts in the directory from before this dialog's OK,
    // not in what the data directory box holds now.
    if (!m_browseStory)
        m_browseStory = [this](QWidget& parent) { return StoryOpenDialog(parent, m_shown.dataFolder, m_files); };
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    OnClick(m_startFromMenu, [this] { ApplyStartFileRule(); });

    FillFontList();
    QStringList entries;
    for (int i = 0; i < m_fontList.count(); ++i)
        entries << m_fontList.itemText(i);
    const OptionFields opened = fieldsFromSettings(m_shown, entries);
    if (opened.fontSelected)
        m_fontEntryOfSettings = opened.fontName;
    ShowFields(opened);

    OnClick(m_browseDataDirectory, [this] { BrowseDirectory(); });
    OnClick(m_browseStartFile, [this] { BrowseStartFile(); });
    OnClick(m_okButton, [this] { AcceptFields(); });
    OnClick(m_cancelButton, [this] { reject(); });
}

std::optional<Settings> OptionsDialog::edit()
{
    exec();
    return confirmed();
}

std::optional<Settings> OptionsDialog::confirmed() const
{
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return m_confirmed;
}

void OptionsDialog::FillFontList()
{
    m_fontList.clear();
    const QStringList families = FontFamilyChoices(Metrics().FontNames());
    for (const QString& family : families)
        m_fontList.AddSorted(family);
}

void OptionsDialog::ShowFields(const OptionFields& fields)
{
    m_dataDirectory.setText(fields.dataDirectory);
    m_startFile.setText(fields.startFile);
    m_startFromMenu.setChecked(fields.startFromMenu);
    // The box may have held its value already, which emits nothing.
    ApplyStartFileRule();
    m_fontList.setCurrentIndex(
        fields.fontSelected ? m_fontList.findText(fields.fontName, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
    m_fontSize.setText(fields.fontSize);
    m_frameWidth.setText(fields.frameX);
    m_frameHeight.setText(fields.frameY);
    m_center.setChecked(fields.center);
    m_color256.setChecked(fields.color256);
    m_pageSound.setChecked(fields.pageSound);
}

OptionFields OptionsDialog::ShownFields() const
{
    OptionFields fields;
    fields.dataDirectory = m_dataDirectory.text();
    fields.startFile = m_startFile.text();
    fields.startFromMenu = m_startFromMenu.isChecked();
    fields.fontSelected = m_fontList.currentIndex() >= 0;
    fields.fontName = m_fontList.currentText();
    fields.fontSize = m_fontSize.text();
    fields.frameX = m_frameWidth.text();
    fields.frameY = m_frameHeight.text();
    fields.center = m_center.isChecked();
    fields.color256 = m_color256.isChecked();
    fields.pageSound = m_pageSound.isChecked();
    return fields;
}

void OptionsDialog::ApplyStartFileRule()
{
    const bool editable = !m_startFromMenu.isChecked();
    m_startFileLabel.setEnabled(editable);
    m_startFile.setEnabled(editable);
    m_browseStartFile.setEnabled(editable);
}

void OptionsDialog::BrowseDirectory()
{
    const DiskDirectoryLister disk(m_files);
    DirectoryChooser chooser(*this, Metrics(), MountedDrives(), &disk);
    if (const std::optional<QString> chosen = chooser.Choose())
        m_dataDirectory.setText(DirectoryFromChooser(*chosen));
}

void OptionsDialog::BrowseStartFile()
{
    const QString chosen = m_browseStory(*this);
    if (!chosen.isEmpty())
        m_startFile.setText(chosen);
}

void OptionsDialog::AcceptFields()
{
    OptionFields fields = ShownFields();
    // The entry the settings' font name selected, left as it was, keeps that
    // name as written (a localised family name stays localised).
    if (fields.fontSelected && fields.fontName == m_fontEntryOfSettings)
        fields.fontName = m_shown.fontName;
    m_confirmed = settingsFromFields(fields, m_shown);
    SaveOrComplain();
    accept();
}

void OptionsDialog::SaveOrComplain()
{
    const SaveResult saved = saveSettings(*m_confirmed, m_iniPath);
    if (saved)
        return;
    ShowMessageBox(this,
        QStringLiteral("設定をファイルに保存できませんでした。\n%1\n%2\n\n変更した設定は、終了するまでこのまま使われます。")
            .arg(DisplayPath(m_iniPath), SaveFailureText(saved.failure)),
        { .icon = MessageIcon::Exclamation }, ProgramTitle());
}

} // namespace tolve
