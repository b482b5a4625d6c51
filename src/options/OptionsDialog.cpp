/*
 * Runs the options form: the constructor fills the controls from the settings given, and OK reads
 * them back into new settings, passes these to the keeper and closes the dialog. m_shown stays as
 * it was on opening, since the new settings are built over it. m_confirmed is set on OK alone, and
 * run() returns it only when the dialog was accepted. The font list has to be filled before the
 * fields are made, because the font's selection is looked up among its entries.
 */
#include "options/OptionsDialog.h"

#include "base/Screen.h"
#include "base/Settings.h"
#include "options/DirectoryChooser.h"
#include "options/FontFamilies.h"
#include "ui/StoryOpenDialog.h"

namespace tolve {

OptionsDialog::OptionsDialog(QWidget& owner, const Settings& shown, const Screen& screen, SettingsKeeper keep,
    StoryBrowser browseStory, FileCaches* files)
    : FormDialog(owner, optionsDialogTable(), screen)
    , m_shown(shown)
    , m_keep(std::move(keep))
    , m_browseStory(std::move(browseStory))
    , m_files(files)
{
    // The open dialog starts in the directory from before this dialog's OK,
    // not in what the data directory box holds now.
    if (!m_browseStory)
        m_browseStory = [this](QWidget& parent) { return storyOpenDialog(parent, m_shown.dataFolder, m_files); };
    onClick(m_startFromMenu, [this] { applyStartFileRule(); });

    fillFontList();
    // The entries are read back from the list itself, so the entry chosen for the font is one that
    // showFields can find there.
    QStringList entries;
    for (int i = 0; i < m_fontList.count(); ++i)
        entries << m_fontList.itemText(i);
    const OptionFields opened = fieldsFromSettings(m_shown, entries);
    // Remembered for acceptFields. If the settings name IPAゴシック and the list offers IPAGothic, the
    // list shows IPAGothic, and OK still gives back IPAゴシック, even after another font was picked
    // and this one picked again.
    if (opened.fontSelected)
        m_fontEntryOfSettings = opened.fontName;
    showFields(opened);

    onClick(m_browseDataDirectory, [this] { browseDirectory(); });
    onClick(m_browseStartFile, [this] { browseStartFile(); });
    onClick(m_okButton, [this] { acceptFields(); });
    onClick(m_cancelButton, [this] { reject(); });
}

std::optional<Settings> OptionsDialog::run()
{
    exec();
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return m_confirmed;
}

void OptionsDialog::fillFontList()
{
    m_fontList.clear();
    const QStringList families = fontFamilyChoices(metrics().fontNames());
    for (const QString& family : families)
        m_fontList.addSorted(family);
}

void OptionsDialog::showFields(const OptionFields& fields)
{
    m_dataDirectory.setText(fields.dataDirectory);
    m_startFile.setText(fields.startFile);
    m_startFromMenu.setChecked(fields.startFromMenu);
    // The box may have held its value already, which emits nothing.
    applyStartFileRule();
    // Index -1 leaves the list without a selection, which shownFields reads back as fontSelected
    // being false.
    m_fontList.setCurrentIndex(
        fields.fontSelected ? m_fontList.findText(fields.fontName, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
    m_fontSize.setText(fields.fontSize);
    m_frameWidth.setText(fields.frameX);
    m_frameHeight.setText(fields.frameY);
    m_center.setChecked(fields.center);
    m_color256.setChecked(fields.color256);
    m_pageSound.setChecked(fields.pageSound);
}

OptionFields OptionsDialog::shownFields() const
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

// Disabling the box does not clear it, so its text is there to edit again once the tick is
// removed.
void OptionsDialog::applyStartFileRule()
{
    const bool editable = !m_startFromMenu.isChecked();
    m_startFileLabel.setEnabled(editable);
    m_startFile.setEnabled(editable);
    m_browseStartFile.setEnabled(editable);
}

void OptionsDialog::browseDirectory()
{
    // The chooser holds a pointer to this lister, which is declared first so that it is destroyed
    // last.
    const DiskDirectoryLister disk(m_files);
    DirectoryChooser chooser(*this, metrics(), mountedDrives(), &disk);
    if (const std::optional<QString> chosen = chooser.run())
        m_dataDirectory.setText(directoryFromChooser(*chosen));
}

void OptionsDialog::browseStartFile()
{
    // Without a choice the box keeps its text.
    if (const std::optional<QString> chosen = m_browseStory(*this))
        m_startFile.setText(*chosen);
}

void OptionsDialog::acceptFields()
{
    OptionFields fields = shownFields();
    // The entry the settings' font name selected, left as it was, keeps that
    // name as written (a localised family name stays localised).
    if (fields.fontSelected && fields.fontName == m_fontEntryOfSettings)
        fields.fontName = m_shown.fontName;
    m_confirmed = settingsFromFields(fields, m_shown);
    // The dialog is accepted whatever the keeper did: a failed save neither holds it open nor
    // keeps run() from returning the new settings.
    if (m_keep)
        m_keep(*m_confirmed, *this);
    accept();
}

} // namespace tolve
