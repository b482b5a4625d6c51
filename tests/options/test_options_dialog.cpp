/*
 * Drives the settings dialog through its widgets and compares three places: the controls, the
 * caller's values in memory and the settings file. The fixture's state and data folder play the
 * caller: they are passed in when a dialog is built, and takeEdited writes them back only after
 * OK. Saving goes through a keeper function that the dialog calls on OK, here usually one that
 * writes a file in a temporary folder. Modal steps are registered with whenModal before the call
 * that opens a window, because that call does not return until the window closes.
 */
#include "DialogTestSupport.h"
#include "FileBytes.h"
#include "OptionsTestSupport.h"
#include "base/Settings.h"
#include "drawing/DesktopScreen.h"
#include "options/DirectoryChooser.h"
#include "options/SettingsSaving.h"
#include "options/FontFamilies.h"
#include "options/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tolve {

namespace {

// The key names of a settings file's TOLVE section, in file order.
QStringList sectionKeys(const QByteArray& bytes)
{
    QStringList keys;
    bool inSection = false;
    // Splitting at line feeds leaves a carriage return on each line of a Windows file, and
    // trimming takes it off.
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(u'[')) {
            // Any other header ends the section, so keys of the sections before and after are not
            // counted. The name is compared with its case.
            inSection = text == u"[TOLVE]";
            continue;
        }
        // The key is what stands before the first equals sign: "TOLVEFILE=a=b" would give
        // "TOLVEFILE".
        if (inSection && text.contains(u'='))
            keys << text.section(u'=', 0, 0);
    }
    return keys;
}

// Sends a real click, so a disabled button would not react. If the button opens a modal window,
// this returns only after that window has closed.
void press(QWidget& dialog, ControlRole button)
{
    QTest::mouseClick(&control<QPushButton>(dialog, button), Qt::LeftButton);
}

// Plays the caller of the dialog. It holds the values a dialog is opened on, takes back what OK
// confirms, and supplies the keeper that saves.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        state = sampleOptionsSettings();
        // Only the path is set and no file is made, so a test can tell from the file's existence
        // whether anything was saved.
        iniPath = temp.filePath("tolve.ini");
        dataFolder = "/old/data/";
        // The list offers each family once, whatever foundries install it.
        fonts = fontFamilyChoices(screen.fontNames());
        // Tests take the first and last of this list, which needs at least one family.
        ASSERT_FALSE(fonts.isEmpty());
    }

    std::unique_ptr<OptionsDialog> openDialog(OptionsDialog::StoryBrowser browser = {})
    {
        // Without a browser from the test, the start file button gets one that chooses nothing and
        // opens no window. A test of the real file dialog has to build its OptionsDialog itself.
        if (!browser)
            browser = [this](QWidget&) {
                ++browses;
                return std::optional<QString>();
            };
        return std::make_unique<OptionsDialog>(owner, shownOptions(), screen, saving(), browser);
    }
    Options shownOptions() const { return { state, dataFolder }; }
    // Saves to iniPath as it is when OK is pressed, as the menu's keeper does.
    SettingsKeeper saving()
    {
        return [this](const Settings& confirmed, QWidget& dialog) { saveSettingsOrComplain(confirmed, iniPath, dialog); };
    }

    QTemporaryDir temp;
    QWidget owner;
    const DesktopScreen screen {};
    // Shows the dialog and takes over what OK gave, as the menu does.
    bool takeEdited(OptionsDialog& dialog)
    {
        // run gives no value unless OK confirmed the dialog. In that case state and dataFolder
        // keep what they had.
        const std::optional<Options> confirmed = dialog.run();
        if (confirmed) {
            state = confirmed->settings;
            dataFolder = confirmed->dataFolder;
        }
        return confirmed.has_value();
    }
    // Shows the dialog, presses OK in it and takes over what OK gave.
    void pressOk(OptionsDialog& dialog)
    {
        // The press is registered first, since run blocks until the dialog closes. The click then
        // reaches the dialog from inside its own event loop.
        whenModal([](QWidget& shown) { press(shown, OptionsRole::OkButton); });
        EXPECT_TRUE(takeEdited(dialog));
    }

    Settings state;
    QString dataFolder;
    QString iniPath;
    QStringList fonts;
    int browses = 0;
};

// The desktop's measures with a font list of its own.
class ScreenWithFonts final : public Screen {
public:
    // Hands out the families exactly as given, unsorted and with repeats, so whatever order the
    // font box shows was made by the dialog's side. Sizes and scale still come from the real
    // desktop.
    explicit ScreenWithFonts(QStringList families)
        : m_families(std::move(families))
    {
    }
    double twipsPerPixelX() const override { return m_desktop.twipsPerPixelX(); }
    double twipsPerPixelY() const override { return m_desktop.twipsPerPixelY(); }
    double widthTwips() const override { return m_desktop.widthTwips(); }
    double heightTwips() const override { return m_desktop.heightTwips(); }
    QStringList fontNames() const override { return m_families; }

private:
    DesktopScreen m_desktop;
    QStringList m_families;
};

// Keeps the order of the box, so a comparison checks the sorting as well as the contents.
QStringList entriesOf(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

} // namespace

TEST_F(OptionsDialogTest, LoadShowsTheStateAndTheStartFileRule)
{
    // This exact word means starting from the menu: it ticks the check box and turns the start
    // file controls off.
    state.startFile = "select";
    state.fontName = fonts.last();
    state.fontSize = 10.5F;
    state.frame.setWidth(800);
    state.frame.setHeight(600);
    state.centered = true;
    state.pageSound = true;
    auto dialog = openDialog();

    EXPECT_EQ(dialog->windowTitle(), "環境設定");
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::DataDirectoryText).text(), "/old/data/");
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::StartFileText).text(), "select");
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::FontSizeText).text(), "10.5");
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::FrameWidthText).text(), "800");
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::FrameHeightText).text(), "600");
    EXPECT_TRUE(control<QCheckBox>(*dialog, OptionsRole::CenterCheck).isChecked());
    EXPECT_FALSE(control<QCheckBox>(*dialog, OptionsRole::Color256Check).isChecked());
    EXPECT_TRUE(control<QCheckBox>(*dialog, OptionsRole::PageSoundCheck).isChecked());

    const auto& combo = control<QComboBox>(*dialog, OptionsRole::FontList);
    EXPECT_EQ(combo.count(), fonts.size());
    EXPECT_EQ(combo.currentText(), fonts.last());
    // Compares neighbours without regard to case, so the list must ascend from the first pair to
    // the last.
    for (int i = 1; i < combo.count(); ++i)
        EXPECT_LE(combo.itemText(i - 1).compare(combo.itemText(i), Qt::CaseInsensitive), 0);

    auto& check3 = control<QCheckBox>(*dialog, OptionsRole::StartFromMenuCheck);
    EXPECT_TRUE(check3.isChecked());
    // Reads the label, the text box and the browse button together, since the check box must
    // switch all three at once.
    const auto startFileControlsEnabled = [&] {
        return std::array { control<QLabel>(*dialog, OptionsRole::StartFileLabel).isEnabled(), control<QLineEdit>(*dialog, OptionsRole::StartFileText).isEnabled(),
            control<QPushButton>(*dialog, OptionsRole::StartFileBrowse).isEnabled() };
    };
    EXPECT_EQ(startFileControlsEnabled(), (std::array { false, false, false }));

    whenModal([](QWidget& shown) {
        EXPECT_EQ(shown.focusWidget(), &control<QLineEdit>(shown, OptionsRole::DataDirectoryText));
        shown.close();
    });
    // Runs a second dialog only to see where the focus lands when it is shown. The first one is
    // never shown and goes on being used below.
    openDialog()->exec();

    // A check box reacts on its box and label only, and the middle of a wide widget can lie beyond
    // both. Four pixels from the left edge is on the box.
    QTest::mouseClick(&check3, Qt::LeftButton, {}, QPoint(4, check3.height() / 2));
    EXPECT_FALSE(check3.isChecked());
    EXPECT_EQ(startFileControlsEnabled(), (std::array { true, true, true }));
}

TEST_F(OptionsDialogTest, AStartFileOtherThanSelectLeavesTheBoxEditable)
{
    // The word is compared with its case, so "Select" is an ordinary file name and its box stays
    // editable.
    state.startFile = "Select";
    state.fontName = "no such font family";
    auto dialog = openDialog();
    EXPECT_FALSE(control<QCheckBox>(*dialog, OptionsRole::StartFromMenuCheck).isChecked());
    EXPECT_TRUE(control<QLineEdit>(*dialog, OptionsRole::StartFileText).isEnabled());
    // An unknown font selects nothing, rather than falling back to the first entry. An empty name
    // below does the same.
    EXPECT_EQ(control<QComboBox>(*dialog, OptionsRole::FontList).currentIndex(), -1);

    state.fontName.clear();
    EXPECT_EQ(control<QComboBox>(*openDialog(), OptionsRole::FontList).currentIndex(), -1);
}

TEST_F(OptionsDialogTest, OkTakesNumbersByTheSharedRules)
{
    // The two texts typed, then the values the state must hold after OK. Each round starts from
    // size 16 and width 500, so those numbers in a row mean that the old value was kept.
    struct Case {
        QString size;
        QString width;
        float fontSize;
        int16_t frameX;
    };
    // Halves go to the even neighbour: 640.5 gives 640 and 641.5 gives 642. Zero, an empty text
    // and text that is no number keep the old value, while a negative width is taken as it is.
    const Case cases[] = {
        { "12.5", "640.5", 12.5F, 640 },
        { "12.5", "641.5", 12.5F, 642 },
        { "0", "0", 16, 500 },
        { "abc", "abc", 16, 500 },
        { "", "-5", 16, -5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.toStdString() << ", " << c.width.toStdString());
        // Reset in each round, because pressOk has stored the previous round's result in state.
        state.fontSize = 16;
        state.frame.setWidth(500);
        auto dialog = openDialog();
        control<QLineEdit>(*dialog, OptionsRole::FontSizeText).setText(c.size);
        control<QLineEdit>(*dialog, OptionsRole::FrameWidthText).setText(c.width);
        pressOk(*dialog);
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_EQ(state.fontSize, c.fontSize) << c.size.toStdString();
        EXPECT_EQ(state.frame.width(), c.frameX) << c.width.toStdString();
    }
}

TEST_F(OptionsDialogTest, EnterInATextBoxPressesOk)
{
    auto dialog = openDialog();
    // Return reaches the text box while the dialog is running and must confirm it like a click.
    // takeEdited is used here because pressOk would click the button itself.
    whenModal([](QWidget& shown) {
        QLineEdit* width = &control<QLineEdit>(shown, OptionsRole::FrameWidthText);
        width->setFocus();
        width->setText("800");
        QTest::keyClick(width, Qt::Key_Return);
    });
    EXPECT_TRUE(takeEdited(*dialog));
    EXPECT_EQ(state.frame.width(), 800);
    EXPECT_TRUE(QFile::exists(iniPath));
}

TEST_F(OptionsDialogTest, OkStoresTheStartFileRuleAndTypedTexts)
{
    state.fontName = fonts.first();
    auto dialog = openDialog();
    // A typed folder is taken as it stands: no separator is added, unlike one picked with the
    // browse button.
    control<QLineEdit>(*dialog, OptionsRole::DataDirectoryText).setText("/typed/by/hand");
    // This name is dropped, because the box ticked below wins and the start file is stored as
    // "select".
    control<QLineEdit>(*dialog, OptionsRole::StartFileText).setText("other.tlv");
    control<QCheckBox>(*dialog, OptionsRole::StartFromMenuCheck).setChecked(true);
    control<QCheckBox>(*dialog, OptionsRole::Color256Check).setChecked(true);
    control<QComboBox>(*dialog, OptionsRole::FontList).setCurrentIndex(control<QComboBox>(*dialog, OptionsRole::FontList).count() - 1);
    pressOk(*dialog);
    EXPECT_EQ(dataFolder, "/typed/by/hand");
    EXPECT_EQ(state.startFile, "select");
    EXPECT_TRUE(state.color256);
    EXPECT_EQ(state.fontName, control<QComboBox>(*dialog, OptionsRole::FontList).currentText());

    // Opens on what the first OK stored, so the ticked box shows that "select" was read back.
    dialog = openDialog();
    EXPECT_TRUE(control<QCheckBox>(*dialog, OptionsRole::StartFromMenuCheck).isChecked());
    control<QCheckBox>(*dialog, OptionsRole::StartFromMenuCheck).setChecked(false);
    // With the box unticked the text counts again, and an empty one is stored as empty, with no
    // default put in its place.
    control<QLineEdit>(*dialog, OptionsRole::StartFileText).setText("");
    pressOk(*dialog);
    EXPECT_EQ(state.startFile, "");
}

TEST_F(OptionsDialogTest, OkWritesTheEightKeysInOrderAndKeepsOtherSections)
{
    // No file exists yet, so this save creates it with the complete section.
    auto dialog = openDialog();
    pressOk(*dialog);
    EXPECT_EQ(sectionKeys(readBytes(iniPath)),
        (QStringList { "FRAMEX", "FRAMEY", "CENTER", "COLOR256", "PAGESOUND", "FONTNAME", "FONTSIZE", "TOLVEFILE" }));

    // Puts a section before and one after the saved one, so the next save has to replace lines in
    // the middle of the file.
    ASSERT_TRUE(writeBytes(iniPath, "[Other]\r\nkeep=1\r\n" + readBytes(iniPath) + "[After]\r\nalso=2\r\n"));
    dialog = openDialog();
    control<QLineEdit>(*dialog, OptionsRole::FrameWidthText).setText("1024");
    pressOk(*dialog);
    const QByteArray bytes = readBytes(iniPath);
    EXPECT_TRUE(bytes.startsWith("[Other]\r\nkeep=1\r\n[TOLVE]\r\nFRAMEX=1024\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("[After]\r\nalso=2\r\n")) << bytes.toStdString();
    // Still eight keys: the second save replaced the old section and did not add another.
    EXPECT_EQ(sectionKeys(bytes).size(), 8);
}

// A byte no character holds shows as something in its text box, but the
// value carried, typed on or not, keeps the byte itself.
TEST_F(OptionsDialogTest, AKeptByteInAStartFileGoesBackToTheFileAsItself)
{
    // 0xEA opens a multi-byte character in both UTF-8 and code page 932, and neither a full stop
    // nor a carriage return can continue it. One such byte is in the start file's name and one in
    // a section the dialog does not edit.
    ASSERT_TRUE(writeBytes(iniPath, "[Other]\r\nx=\xEA\r\n[TOLVE]\r\nTOLVEFILE=caf\xEA.tlv\r\n"));
    state = loadSettings(iniPath, screen, "tolve");
    auto dialog = openDialog();
    auto& startFile = control<QLineEdit>(*dialog, OptionsRole::StartFileText);
    startFile.setFocus();
    // End moves the cursor behind ".tlv", so the letter is appended and the text around the odd
    // byte stays.
    QTest::keyClick(&startFile, Qt::Key_End);
    QTest::keyClicks(&startFile, "x");
    pressOk(*dialog);
    const QByteArray bytes = readBytes(iniPath);
    EXPECT_TRUE(bytes.startsWith("[Other]\r\nx=\xEA\r\n[TOLVE]\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\nTOLVEFILE=caf\xEA.tlvx\r\n")) << bytes.toStdString();
}

TEST_F(OptionsDialogTest, CancelEscAndTheCloseBoxChangeNothing)
{
    // Holds a single key on purpose: a save would write all eight, so unchanged bytes show that
    // nothing was saved.
    ASSERT_TRUE(writeBytes(iniPath, "[TOLVE]\r\nFRAMEX=640\r\n"));
    const Options before = shownOptions();
    for (const WayToCancel& way : waysToCancel(OptionsRole::CancelButton)) {
        SCOPED_TRACE(way.name);
        // A fresh dialog for each way of leaving, with a text, a number and a check box changed
        // before it is left.
        auto dialog = openDialog();
        control<QLineEdit>(*dialog, OptionsRole::DataDirectoryText).setText("/changed/");
        control<QLineEdit>(*dialog, OptionsRole::FrameWidthText).setText("800");
        control<QCheckBox>(*dialog, OptionsRole::CenterCheck).setChecked(true);
        whenModal(way.leave);
        EXPECT_FALSE(takeEdited(*dialog));
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_EQ(dataFolder, before.dataFolder);
        EXPECT_EQ(state.frame.width(), before.settings.frame.width());
        EXPECT_EQ(state.centered, before.settings.centered);
        EXPECT_EQ(readBytes(iniPath), "[TOLVE]\r\nFRAMEX=640\r\n");
    }
}

TEST_F(OptionsDialogTest, AFailedWriteIsShownAndTheValuesStayInMemory)
{
    // A plain file stands where the path needs a folder, so the write fails even for root, whom
    // permissions would not stop.
    ASSERT_TRUE(writeBytes(temp.filePath("file.txt"), "not a folder"));
    iniPath = temp.filePath("file.txt/x.ini");
    auto dialog = openDialog();
    control<QLineEdit>(*dialog, OptionsRole::FrameWidthText).setText("1024");
    QString caption;
    QString message;
    // Two windows are open at once. The outer step runs in the settings dialog and registers the
    // inner one before it clicks OK, because the message box opens during that click and holds it
    // until the box is closed.
    whenModal([&](QWidget& shown) {
        whenModal([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        press(shown, OptionsRole::OkButton);
    });
    // The failed write does not undo the confirmation: the dialog still hands over the new width
    // and closes.
    EXPECT_TRUE(takeEdited(*dialog));
    EXPECT_EQ(caption, "TOLVE");
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(iniPath))) << message.toStdString();
    EXPECT_EQ(state.frame.width(), 1024);
    EXPECT_TRUE(dialog->isHidden());
}

// What the directory chooser is left with, how it ends, and what the data
// directory box then shows.
struct BrowsedDirectory {
    const char* testName;
    const char* chosen;
    ControlRole button; // none: the close box
    const char* expected;
};

// Adds only the parameter interface, because the dialog fixture is already a gtest Test and
// TestWithParam would bring in that base a second time.
class DirectoryBrowse : public OptionsDialogTest, public testing::WithParamInterface<BrowsedDirectory> {};

TEST_P(DirectoryBrowse, AppendsOneSeparatorAfterOkAndKeepsTheBoxOtherwise)
{
    const BrowsedDirectory c = GetParam();
    auto dialog = openDialog();
    // Registered before the press, since the chooser opens within that click and the click returns
    // after it has closed. By then the folder box holds its final text.
    whenModal([c](QWidget& chooser) {
        ASSERT_EQ(chooser.objectName(), "fmDirOpen");
        control<QLineEdit>(chooser, DirectoryChooserRole::FolderText).setText(QString::fromUtf8(c.chosen));
        // A role that is not set stands for the close box, which must leave the folder as Cancel
        // does.
        if (c.button.isSet())
            press(chooser, c.button);
        else
            chooser.close();
    });
    press(*dialog, OptionsRole::DataDirectoryBrowse);
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::DataDirectoryText).text(), QString::fromUtf8(c.expected));
}

// A separator is added only where none ends the text: "/home/reader/stories" gains one and
// "/home/reader/stories/" stays as it is. An empty choice becomes "/". The last two cases expect
// the folder that SetUp gave.
INSTANTIATE_TEST_SUITE_P(OptionsDialog, DirectoryBrowse,
    testing::Values(BrowsedDirectory { "WithoutSeparator", "/home/reader/stories", DirectoryChooserRole::OkButton, "/home/reader/stories/" },
        BrowsedDirectory { "WithSeparator", "/home/reader/stories/", DirectoryChooserRole::OkButton, "/home/reader/stories/" },
        BrowsedDirectory { "Empty", "", DirectoryChooserRole::OkButton, "/" },
        BrowsedDirectory { "Cancelled", "/elsewhere", DirectoryChooserRole::CancelButton, "/old/data/" },
        BrowsedDirectory { "Closed", "/elsewhere", {}, "/old/data/" }),
    [](const testing::TestParamInfo<BrowsedDirectory>& param) { return std::string(param.param.testName); });

TEST_F(OptionsDialogTest, ClickingTheRootGivesTheRootWithASeparator)
{
    auto dialog = openDialog();
    // The drives offered depend on the machine, so the test notes the root's text and works out
    // the expected value from it. A root "/" stays "/", and any other gets one separator at its
    // end.
    QString rootKey;
    whenModal([&rootKey](QWidget& chooser) {
        auto& tree = control<QTreeView>(chooser, DirectoryChooserRole::FolderTree);
        const QModelIndex root = tree.model()->index(0, 0);
        rootKey = root.data().toString();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(root).center());
        press(chooser, DirectoryChooserRole::OkButton);
    });
    press(*dialog, OptionsRole::DataDirectoryBrowse);
    EXPECT_FALSE(rootKey.isEmpty());
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::DataDirectoryText).text(), rootKey.endsWith(u'/') ? rootKey : rootKey + u'/');
}

TEST_F(OptionsDialogTest, StartFileBrowseStartsInTheOldDirectory)
{
    QString seenDirectory;
    QString answer = "/stories/first.tlv";
    state.startFile = "tolve.tlv";
    // The browser captures answer by reference, so emptying it later makes the same dialog's
    // second browse come back without a choice.
    auto dialog = openDialog([&](QWidget&) {
        seenDirectory = dataFolder;
        return answer.isEmpty() ? std::nullopt : std::optional(answer);
    });
    // Changes only the box. The caller's folder stays "/old/data/" until OK, and that is what the
    // browser must still see.
    control<QLineEdit>(*dialog, OptionsRole::DataDirectoryText).setText("/new/data/");
    press(*dialog, OptionsRole::StartFileBrowse);
    EXPECT_EQ(seenDirectory, "/old/data/");
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::StartFileText).text(), "/stories/first.tlv");

    // A browse that ends without a choice keeps the name chosen before it.
    answer.clear();
    press(*dialog, OptionsRole::StartFileBrowse);
    EXPECT_EQ(control<QLineEdit>(*dialog, OptionsRole::StartFileText).text(), "/stories/first.tlv");
}

TEST_F(OptionsDialogTest, StartFileBrowseShowsTheStoryOpenDialog)
{
    QTemporaryDir stories;
    ASSERT_TRUE(stories.isValid());
    ASSERT_TRUE(writeBytes(stories.filePath("first.tlv"), "page\r\n"));
    dataFolder = stories.path();
    state.startFile = "tolve.tlv";
    OptionsDialog dialog(owner, shownOptions(), screen, saving());
    // Points the box at another existing folder. The file window must still start in the folder
    // the dialog was opened with.
    control<QLineEdit>(dialog, OptionsRole::DataDirectoryText).setText(temp.path());
    QString startedIn;
    whenModal([&startedIn](QWidget& modal) {
        auto* files = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(files, nullptr);
        startedIn = files->directory().absolutePath();
        confirmFileName(*files, "first.tlv");
    });
    press(dialog, OptionsRole::StartFileBrowse);
    EXPECT_EQ(startedIn, QDir(stories.path()).absolutePath());
    // The box receives the full path, though only the bare file name was entered.
    EXPECT_EQ(control<QLineEdit>(dialog, OptionsRole::StartFileText).text(), stories.filePath("first.tlv"));
}

TEST_F(OptionsDialogTest, RunOpensTheDialogOnTheStateItIsGiven)
{
    dataFolder = "/given/";
    QString shown;
    whenModal([&shown](QWidget& dialog) {
        shown = control<QLineEdit>(dialog, OptionsRole::DataDirectoryText).text();
        press(dialog, OptionsRole::CancelButton);
    });
    // Cancel gives no value, so state is left alone and no file appears. The second run below ends
    // with OK and does both.
    if (const std::optional<Options> edited = OptionsDialog(owner, shownOptions(), screen, saving()).run())
        state = edited->settings;
    EXPECT_EQ(shown, "/given/");
    EXPECT_FALSE(QFile::exists(iniPath));

    whenModal([](QWidget& dialog) {
        control<QLineEdit>(dialog, OptionsRole::FrameWidthText).setText("1024");
        press(dialog, OptionsRole::OkButton);
    });
    if (const std::optional<Options> edited = OptionsDialog(owner, shownOptions(), screen, saving()).run())
        state = edited->settings;
    EXPECT_EQ(state.frame.width(), 1024);
    EXPECT_TRUE(QFile::exists(iniPath));
}

TEST_F(OptionsDialogTest, TheFontListOffersTheFamiliesOfTheScreenItIsGiven)
{
    // Given out of order and in mixed case: a comparison by character code would put "alpha" last,
    // after "Zeta".
    const ScreenWithFonts listed({ "Zeta", "alpha", "Beta" });
    state.fontName = "Beta";
    OptionsDialog dialog(owner, shownOptions(), listed, saving());
    const auto& list = control<QComboBox>(dialog, OptionsRole::FontList);
    const QStringList offered = entriesOf(list);
    EXPECT_EQ(offered, (QStringList { "alpha", "Beta", "Zeta" }));
    EXPECT_EQ(list.currentText(), "Beta");
}

TEST_F(OptionsDialogTest, TheFontListOffersEachFamilyOnceWithoutItsFoundry)
{
    // The bracketed part is cut off before repeats are removed, so the two Nimbus entries become
    // one. "Mono [a b]" shows that a foundry may contain a space.
    const ScreenWithFonts listed({ "Nimbus Sans [urw]", "Beta", "Nimbus Sans [UKWN]", "Mono [a b]" });
    state.fontName = "Nimbus Sans";
    OptionsDialog dialog(owner, shownOptions(), listed, saving());
    const auto& list = control<QComboBox>(dialog, OptionsRole::FontList);
    const QStringList offered = entriesOf(list);
    EXPECT_EQ(offered, (QStringList { "Beta", "Mono", "Nimbus Sans" }));
    EXPECT_EQ(list.currentText(), "Nimbus Sans");
}

TEST_F(OptionsDialogTest, ALocalisedFontNameSelectsItsFamilyAndKeepsItsSpelling)
{
    const QString localised = QStringLiteral("IPAゴシック");
    // The mapping comes from the fonts installed on the machine, so the test cannot say anything
    // where this pair of names is unknown.
    if (installedFamilyOf(localised) != "IPAGothic")
        GTEST_SKIP() << "no font here is named IPAGothic and IPAゴシック";
    const ScreenWithFonts listed({ "DejaVu Sans", "IPAGothic" });
    state.fontName = localised;
    auto dialog = std::make_unique<OptionsDialog>(owner, shownOptions(), listed, saving());
    EXPECT_EQ(control<QComboBox>(*dialog, OptionsRole::FontList).currentText(), "IPAGothic");
    // The list was not touched, so OK keeps the name from the settings although the box shows
    // "IPAGothic".
    pressOk(*dialog);
    EXPECT_EQ(state.fontName, localised) << "left as the settings name it";

    dialog = std::make_unique<OptionsDialog>(owner, shownOptions(), listed, saving());
    auto& list = control<QComboBox>(*dialog, OptionsRole::FontList);
    // A real change of entry does replace the name, with the text of the entry picked.
    list.setCurrentIndex(list.findText("DejaVu Sans"));
    pressOk(*dialog);
    EXPECT_EQ(state.fontName, "DejaVu Sans");
}

// A Windows face that the settings name is drawn through its installed
// stand-in: the box shows that family, and OK without a change keeps the
// Windows name.
TEST_F(OptionsDialogTest, AWindowsFontNameSelectsTheFamilyThatDrawsItAndKeepsItsName)
{
    const QString windowsName = QStringLiteral("ＭＳ ゴシック");
    // Depends on the installed fonts. An empty answer means that nothing here can draw the face,
    // and the test is skipped.
    const QString standIn = drawingFamilyOf(windowsName);
    if (standIn.isEmpty())
        GTEST_SKIP() << "no stand-in for " << windowsName.toStdString() << " is installed";
    const ScreenWithFonts listed({ "DejaVu Sans", standIn });
    state.fontName = windowsName;
    OptionsDialog dialog(owner, shownOptions(), listed, saving());
    EXPECT_EQ(control<QComboBox>(dialog, OptionsRole::FontList).currentText(), standIn);
    pressOk(dialog);
    EXPECT_EQ(state.fontName, windowsName);
}

// Only OK confirms: a dialog never shown gives nothing, as one cancelled.
TEST_F(OptionsDialogTest, ADialogNeverShownIsNotConfirmed)
{
    const auto dialog = openDialog();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// The dialog only edits: OK hands the settings to the caller's keeper while
// the dialog is still open, over it, and writes no file itself.
TEST_F(OptionsDialogTest, OkHandsTheSettingsToTheKeeperWhileTheDialogIsOpen)
{
    std::optional<Settings> kept;
    bool keptWhileShown = false;
    QWidget* keptOver = nullptr;
    // This keeper only records what it is given. Visibility has to be read inside the call,
    // because the dialog is hidden again by the time run returns.
    OptionsDialog dialog(owner, shownOptions(), screen, [&](const Settings& confirmed, QWidget& over) {
        kept = confirmed;
        keptOver = &over;
        keptWhileShown = over.isVisible();
    });
    control<QLineEdit>(dialog, OptionsRole::FrameWidthText).setText("1024");
    whenModal([](QWidget& shown) { press(shown, OptionsRole::OkButton); });
    const std::optional<Options> confirmed = dialog.run();
    ASSERT_TRUE(confirmed && kept);
    EXPECT_EQ(kept->frame.width(), 1024);
    EXPECT_EQ(confirmed->settings.frame.width(), 1024);
    // The widget passed is the dialog itself, which lets a keeper open a message over it, as the
    // saving one does when a write fails.
    EXPECT_EQ(keptOver, &dialog);
    EXPECT_TRUE(keptWhileShown);
    EXPECT_FALSE(QFile::exists(iniPath));

    // An empty keeper is allowed: OK still confirms and returns the values, and nothing is saved.
    OptionsDialog unkept(owner, shownOptions(), screen, {});
    whenModal([](QWidget& shown) { press(shown, OptionsRole::OkButton); });
    EXPECT_TRUE(unkept.run());
    EXPECT_FALSE(QFile::exists(iniPath));
}

} // namespace tolve
