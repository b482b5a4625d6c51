/*
 * Carries the settings between a ViewerState and the controls of the options dialog. The
 * constructor fills the font list, turns the state into OptionFields and shows them. Edits then
 * stay in the controls until OK, when ButtonClicked reads them back, takes them over into the
 * state and saves it.
 */
#include "options/FmOption.h"

#include "options/FmDirOpen.h"
#include "options/OptionForm.h"
#include "base/Paths.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "base/Settings.h"
#include "ui/StoryOpenDialog.h"
#include "base/ViewerState.h"
#include "ui/MessageBox.h"
#include "drawing/DesktopScreen.h"
#include "ui/SortedComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FmOption::FmOption(QWidget& owner, ViewerState& state, StoryBrowser browseStory)
    : FormDialog(&owner, OptionForm(), CloseGives::DialogCancel)
    , m_state(state)
    , m_browseStory(std::move(browseStory))
{
    // The open dialog starts in the directory from before this dialog's OK,
    // not in what Text1 holds now.
    if (!m_browseStory)
        m_browseStory = [this](QWidget& parent) { return StoryOpenDialog(parent, m_state.DataDir); };
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    OnClick("Check3", [this] { ApplyStartFileRule(); });

    auto* fonts = Control<SortedComboBox>("Combo1");
    fonts->clear();
    const QStringList families = DesktopScreen().FontNames();
    for (const QString& family : families)
        fonts->AddItem(family);
    // Read back from the box, not taken from families, so that FieldsFromState works with the
    // entries and order the box really holds.
    QStringList entries;
    for (int i = 0; i < fonts->count(); ++i)
        entries << fonts->itemText(i);
    // Must follow the filling of Combo1, since ShowFields looks the font up among its entries.
    ShowFields(FieldsFromState(m_state, entries));

    OnClick("Command2", [this] { BrowseDirectory(); });
    OnClick("Command3", [this] { BrowseStartFile(); });
    OnGroupClick("Command1", [this](int index) { ButtonClicked(index); });
}

void FmOption::ShowFields(const OptionFields& fields)
{
    Control<QLineEdit>("Text1")->setText(fields.dataDirectory);
    Control<QLineEdit>("Text2")->setText(fields.startFile);
    Control<QCheckBox>("Check3")->setChecked(fields.startFromMenu);
    // The box may have held its value already, which emits nothing.
    ApplyStartFileRule();
    auto* fonts = Control<QComboBox>("Combo1");
    // Index -1 leaves no font selected, both when fontSelected is false and when no entry matches
    // exactly; "sans" does not find "Sans".
    fonts->setCurrentIndex(fields.fontSelected ? fonts->findText(fields.fontName, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
    Control<QLineEdit>("Text5")->setText(fields.fontSize);
    Control<QLineEdit>("Text3")->setText(fields.frameX);
    Control<QLineEdit>("Text4")->setText(fields.frameY);
    Control<QCheckBox>("Check1")->setChecked(fields.center);
    Control<QCheckBox>("Check2")->setChecked(fields.color256);
    Control<QCheckBox>("Check4")->setChecked(fields.pageSound);
}

OptionFields FmOption::ShownFields() const
{
    // Reads back the controls ShowFields writes. A field added to only one of the two would be
    // lost on the way through the dialog.
    OptionFields fields;
    fields.dataDirectory = Control<QLineEdit>("Text1")->text();
    fields.startFile = Control<QLineEdit>("Text2")->text();
    fields.startFromMenu = Control<QCheckBox>("Check3")->isChecked();
    const auto* fonts = Control<QComboBox>("Combo1");
    // Mirrors the -1 that ShowFields sets for no selection.
    fields.fontSelected = fonts->currentIndex() >= 0;
    fields.fontName = fonts->currentText();
    fields.fontSize = Control<QLineEdit>("Text5")->text();
    fields.frameX = Control<QLineEdit>("Text3")->text();
    fields.frameY = Control<QLineEdit>("Text4")->text();
    fields.center = Control<QCheckBox>("Check1")->isChecked();
    fields.color256 = Control<QCheckBox>("Check2")->isChecked();
    fields.pageSound = Control<QCheckBox>("Check4")->isChecked();
    return fields;
}

void FmOption::ApplyStartFileRule()
{
    // Only the enabling changes: the text in Text2 stays, and ShownFields still reads it.
    const bool editable = !Control<QCheckBox>("Check3")->isChecked();
    Control<QLabel>("Label2", 3)->setEnabled(editable);
    Control<QLineEdit>("Text2")->setEnabled(editable);
    Control<QPushButton>("Command3")->setEnabled(editable);
}

void FmOption::BrowseDirectory()
{
    FmDirOpen chooser(*this);
    chooser.ShowModal();
    // Any result but 0 leaves Text1 as it was.
    if (chooser.DialogResult() == 0)
        Control<QLineEdit>("Text1")->setText(DirectoryFromChooser(chooser.ChosenDirectory()));
}

void FmOption::BrowseStartFile()
{
    const QString chosen = m_browseStory(*this);
    if (!chosen.isEmpty())
        Control<QLineEdit>("Text2")->setText(chosen);
}

void FmOption::ButtonClicked(int index)
{
    if (index == 0) {
        // The state must take the fields over first, because SaveSettings writes from m_state and
        // not from the controls.
        TakeOverFields(ShownFields(), m_state);
        SaveOrComplain();
    }
    // Runs after a failed save too, so OK closes the dialog either way once the message has been
    // shown.
    HideWithResult(index);
}

void FmOption::SaveOrComplain()
{
    const SaveResult saved = SaveSettings(m_state);
    if (saved)
        return;
    // Both values go into one arg() call, so a "%2" inside the path is not taken for a place
    // marker.
    ShowMessageBox(this,
        QStringLiteral("設定をファイルに保存できませんでした。\n%1\n%2\n\n変更した設定は、終了するまでこのまま使われます。")
            .arg(DisplayPath(m_state.IniPath), SaveFailureText(saved.failure)),
        { .icon = MessageIcon::Exclamation }, ProgramTitle());
}
