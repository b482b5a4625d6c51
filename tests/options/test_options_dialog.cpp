#include "DialogTestSupport.h"
#include "OptionsTestSupport.h"
#include "options/FmDirOpen.h"
#include "options/FmOption.h"
#include "options/OptionsEntry.h"
#include "base/ViewerState.h"
#include "drawing/DesktopScreen.h"

#include <QApplication>
#include <array>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Acts on the modal window that is up once the next modal loop has started.
template<class Window>
void OnNextModal(std::function<void(Window&)> action)
{
    QTimer::singleShot(0, [action] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) {
            ADD_FAILURE() << "no modal window of the expected kind";
            if (QWidget* other = QApplication::activeModalWidget())
                other->hide();
            return;
        }
        action(*window);
    });
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The key names of a settings file's TOLVE section, in file order.
QStringList SectionKeys(const QByteArray& bytes)
{
    QStringList keys;
    bool inSection = false;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(u'[')) {
            inSection = text == u"[TOLVE]";
            continue;
        }
        if (inSection && text.contains(u'='))
            keys << text.section(u'=', 0, 0);
    }
    return keys;
}

class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        state = SampleOptionsState();
        state.IniPath = temp.filePath("tolve.ini");
        state.DataDir = "/old/data/";
        fonts = DesktopScreen().FontNames();
        ASSERT_FALSE(fonts.isEmpty());
    }

    std::unique_ptr<FmOption> OpenDialog(FmOption::StoryBrowser browser = {})
    {
        if (!browser)
            browser = [this](QWidget&) {
                ++browses;
                return QString();
            };
        return std::make_unique<FmOption>(owner, state, browser);
    }

    template<class Widget>
    static Widget& Get(const FormDialog& dialog, const QString& name, int index = -1)
    {
        Widget* widget = dialog.Control<Widget>(name, index);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return *widget;
    }

    static void Click(const FormDialog& dialog, const QString& name, int index = -1)
    {
        QTest::mouseClick(&Get<QPushButton>(dialog, name, index), Qt::LeftButton);
    }

    static void SetText(const FormDialog& dialog, const QString& name, const QString& text)
    {
        Get<QLineEdit>(dialog, name).setText(text);
    }

    QTemporaryDir temp;
    QWidget owner;
    ViewerState state;
    QStringList fonts;
    int browses = 0;
};

} // namespace

TEST_F(OptionsDialogTest, LoadShowsTheStateAndTheStartFileRule)
{
    state.StartFile = "select";
    state.FontName = fonts.last();
    state.FontSize = 10.5F;
    state.FrameX = 800;
    state.FrameY = 600;
    state.Center = 1;
    state.PageSound = 1;
    auto dialog = OpenDialog();

    EXPECT_EQ(dialog->windowTitle(), "環境設定");
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text1").text(), "/old/data/");
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text2").text(), "select");
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text5").text(), "10.5");
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text3").text(), "800");
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text4").text(), "600");
    EXPECT_TRUE(Get<QCheckBox>(*dialog, "Check1").isChecked());
    EXPECT_FALSE(Get<QCheckBox>(*dialog, "Check2").isChecked());
    EXPECT_TRUE(Get<QCheckBox>(*dialog, "Check4").isChecked());

    const auto& combo = Get<QComboBox>(*dialog, "Combo1");
    EXPECT_EQ(combo.count(), fonts.size());
    EXPECT_EQ(combo.currentText(), fonts.last());
    for (int i = 1; i < combo.count(); ++i)
        EXPECT_LE(combo.itemText(i - 1).compare(combo.itemText(i), Qt::CaseInsensitive), 0);

    auto& check3 = Get<QCheckBox>(*dialog, "Check3");
    EXPECT_TRUE(check3.isChecked());
    const auto startFileControlsEnabled = [&] {
        return std::array { Get<QLabel>(*dialog, "Label2", 3).isEnabled(), Get<QLineEdit>(*dialog, "Text2").isEnabled(),
            Get<QPushButton>(*dialog, "Command3").isEnabled() };
    };
    EXPECT_EQ(startFileControlsEnabled(), (std::array { false, false, false }));

    OnNextModal<FmOption>([](FmOption& shown) {
        EXPECT_EQ(shown.focusWidget(), shown.Control<QLineEdit>("Text1"));
        shown.close();
    });
    OpenDialog()->ShowModal();

    QTest::mouseClick(&check3, Qt::LeftButton, {}, QPoint(4, check3.height() / 2));
    EXPECT_FALSE(check3.isChecked());
    EXPECT_EQ(startFileControlsEnabled(), (std::array { true, true, true }));
}

TEST_F(OptionsDialogTest, AStartFileOtherThanSelectLeavesTheBoxEditable)
{
    state.StartFile = "Select";
    state.FontName = "no such font family";
    auto dialog = OpenDialog();
    EXPECT_FALSE(Get<QCheckBox>(*dialog, "Check3").isChecked());
    EXPECT_TRUE(Get<QLineEdit>(*dialog, "Text2").isEnabled());
    EXPECT_EQ(Get<QComboBox>(*dialog, "Combo1").currentIndex(), -1);

    state.FontName.clear();
    EXPECT_EQ(Get<QComboBox>(*OpenDialog(), "Combo1").currentIndex(), -1);
}

TEST_F(OptionsDialogTest, OkTakesNumbersByTheSharedRules)
{
    struct Case {
        QString size;
        QString width;
        float fontSize;
        int16_t frameX;
    };
    const Case cases[] = {
        { "12.5", "640.5", 12.5F, 640 },
        { "12.5", "641.5", 12.5F, 642 },
        { "0", "0", 16, 500 },
        { "abc", "abc", 16, 500 },
        { "", "-5", 16, -5 },
    };
    for (const Case& c : cases) {
        state.FontSize = 16;
        state.FrameX = 500;
        auto dialog = OpenDialog();
        SetText(*dialog, "Text5", c.size);
        SetText(*dialog, "Text3", c.width);
        Click(*dialog, "Command1", 0);
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_EQ(state.FontSize, c.fontSize) << c.size.toStdString();
        EXPECT_EQ(state.FrameX, c.frameX) << c.width.toStdString();
    }
}

TEST_F(OptionsDialogTest, EnterInATextBoxPressesOk)
{
    auto dialog = OpenDialog();
    OnNextModal<FmOption>([](FmOption& shown) {
        QLineEdit* width = shown.Control<QLineEdit>("Text3");
        width->setFocus();
        width->setText("800");
        QTest::keyClick(width, Qt::Key_Return);
    });
    dialog->ShowModal();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(state.FrameX, 800);
    EXPECT_TRUE(QFile::exists(state.IniPath));
}

TEST_F(OptionsDialogTest, OkStoresTheStartFileRuleAndTypedTexts)
{
    state.FontName = fonts.first();
    auto dialog = OpenDialog();
    SetText(*dialog, "Text1", "/typed/by/hand");
    SetText(*dialog, "Text2", "other.tlv");
    Get<QCheckBox>(*dialog, "Check3").setChecked(true);
    Get<QCheckBox>(*dialog, "Check2").setChecked(true);
    Get<QComboBox>(*dialog, "Combo1").setCurrentIndex(Get<QComboBox>(*dialog, "Combo1").count() - 1);
    Click(*dialog, "Command1", 0);
    EXPECT_EQ(state.DataDir, "/typed/by/hand");
    EXPECT_EQ(state.StartFile, "select");
    EXPECT_EQ(state.Color256, 1);
    EXPECT_EQ(state.FontName, Get<QComboBox>(*dialog, "Combo1").currentText());

    dialog = OpenDialog();
    EXPECT_TRUE(Get<QCheckBox>(*dialog, "Check3").isChecked());
    Get<QCheckBox>(*dialog, "Check3").setChecked(false);
    SetText(*dialog, "Text2", "");
    Click(*dialog, "Command1", 0);
    EXPECT_EQ(state.StartFile, "");
}

TEST_F(OptionsDialogTest, OkWritesTheEightKeysInOrderAndKeepsOtherSections)
{
    auto dialog = OpenDialog();
    Click(*dialog, "Command1", 0);
    EXPECT_EQ(SectionKeys(FileBytes(state.IniPath)),
        (QStringList { "FRAMEX", "FRAMEY", "CENTER", "COLOR256", "PAGESOUND", "FONTNAME", "FONTSIZE", "TOLVEFILE" }));

    WriteFile(state.IniPath, "[Other]\r\nkeep=1\r\n" + FileBytes(state.IniPath) + "[After]\r\nalso=2\r\n");
    dialog = OpenDialog();
    SetText(*dialog, "Text3", "1024");
    Click(*dialog, "Command1", 0);
    const QByteArray bytes = FileBytes(state.IniPath);
    EXPECT_TRUE(bytes.startsWith("[Other]\r\nkeep=1\r\n[TOLVE]\r\nFRAMEX=1024\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("[After]\r\nalso=2\r\n")) << bytes.toStdString();
    EXPECT_EQ(SectionKeys(bytes).size(), 8);
}

TEST_F(OptionsDialogTest, CancelEscAndTheCloseBoxChangeNothing)
{
    WriteFile(state.IniPath, "[TOLVE]\r\nFRAMEX=640\r\n");
    const ViewerState before = state;
    for (const auto& way : WaysToCancel<FmOption>("Command1")) {
        auto dialog = OpenDialog();
        SetText(*dialog, "Text1", "/changed/");
        SetText(*dialog, "Text3", "800");
        Get<QCheckBox>(*dialog, "Check1").setChecked(true);
        OnNextModal<FmOption>(way);
        dialog->ShowModal();
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_EQ(dialog->ResultValue(), 1);
        EXPECT_EQ(state.DataDir, before.DataDir);
        EXPECT_EQ(state.FrameX, before.FrameX);
        EXPECT_EQ(state.Center, before.Center);
        EXPECT_EQ(FileBytes(state.IniPath), "[TOLVE]\r\nFRAMEX=640\r\n");
    }
}

TEST_F(OptionsDialogTest, AFailedWriteIsShownAndTheValuesStayInMemory)
{
    WriteFile(temp.filePath("file.txt"), "not a folder");
    state.IniPath = temp.filePath("file.txt/x.ini");
    auto dialog = OpenDialog();
    SetText(*dialog, "Text3", "1024");
    QString caption;
    QString message;
    OnNextModal<QMessageBox>([&](QMessageBox& box) {
        caption = box.windowTitle();
        message = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    Click(*dialog, "Command1", 0);
    EXPECT_EQ(caption, "TOLVE");
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(state.IniPath))) << message.toStdString();
    EXPECT_EQ(state.FrameX, 1024);
    EXPECT_TRUE(dialog->isHidden());
}

TEST_F(OptionsDialogTest, DirectoryBrowseAppendsOneSeparatorAfterOk)
{
    struct Case {
        QString chosen;
        int button; // -1: the close box
        QString expected;
    };
    const Case cases[] = {
        { "/home/reader/stories", 0, "/home/reader/stories/" },
        { "/home/reader/stories/", 0, "/home/reader/stories/" },
        { "", 0, "/" },
        { "/elsewhere", 1, "/old/data/" },
        { "/elsewhere", -1, "/old/data/" },
    };
    for (const Case& c : cases) {
        auto dialog = OpenDialog();
        OnNextModal<FmDirOpen>([c](FmDirOpen& chooser) {
            chooser.Control<QLineEdit>("Text1")->setText(c.chosen);
            if (c.button < 0)
                chooser.close();
            else
                QTest::mouseClick(chooser.Control<QPushButton>("Command2", c.button), Qt::LeftButton);
        });
        Click(*dialog, "Command2");
        EXPECT_EQ(Get<QLineEdit>(*dialog, "Text1").text(), c.expected) << c.chosen.toStdString();
    }
}

TEST_F(OptionsDialogTest, ClickingTheRootGivesTheRootWithASeparator)
{
    auto dialog = OpenDialog();
    QString rootKey;
    OnNextModal<FmDirOpen>([&rootKey](FmDirOpen& chooser) {
        auto* tree = chooser.Control<QTreeWidget>("TreeView1");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        rootKey = root->text(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root).center());
        QTest::mouseClick(chooser.Control<QPushButton>("Command2", 0), Qt::LeftButton);
    });
    Click(*dialog, "Command2");
    EXPECT_FALSE(rootKey.isEmpty());
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text1").text(), rootKey.endsWith(u'/') ? rootKey : rootKey + u'/');
}

TEST_F(OptionsDialogTest, StartFileBrowseStartsInTheOldDirectory)
{
    QString seenDirectory;
    QString answer = "/stories/first.tlv";
    state.StartFile = "tolve.tlv";
    auto dialog = OpenDialog([&](QWidget&) {
        seenDirectory = state.DataDir;
        return answer;
    });
    SetText(*dialog, "Text1", "/new/data/");
    Click(*dialog, "Command3");
    EXPECT_EQ(seenDirectory, "/old/data/");
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text2").text(), "/stories/first.tlv");

    answer.clear();
    Click(*dialog, "Command3");
    EXPECT_EQ(Get<QLineEdit>(*dialog, "Text2").text(), "/stories/first.tlv");
}

TEST_F(OptionsDialogTest, StartFileBrowseShowsTheStoryOpenDialog)
{
    QTemporaryDir stories;
    ASSERT_TRUE(stories.isValid());
    WriteFile(stories.filePath("first.tlv"), "page\r\n");
    state.DataDir = stories.path();
    state.StartFile = "tolve.tlv";
    FmOption dialog(owner, state);
    SetText(dialog, "Text1", temp.path());
    QString startedIn;
    WhenModal([&startedIn](QWidget& modal) {
        auto* files = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(files, nullptr);
        startedIn = files->directory().absolutePath();
        ConfirmFileName(*files, "first.tlv");
    });
    Click(dialog, "Command3");
    EXPECT_EQ(startedIn, QDir(stories.path()).absolutePath());
    EXPECT_EQ(Get<QLineEdit>(dialog, "Text2").text(), stories.filePath("first.tlv"));
}

TEST_F(OptionsDialogTest, TheMenuEntryOpensTheDialogOnTheSharedState)
{
    ViewerState& shared = TheViewerState();
    const ViewerState saved = shared;
    shared.IniPath = temp.filePath("shared.ini");
    shared.DataDir = "/shared/";
    QString shown;
    OnNextModal<FmOption>([&shown](FmOption& dialog) {
        shown = dialog.Control<QLineEdit>("Text1")->text();
        QTest::mouseClick(dialog.Control<QPushButton>("Command1", 1), Qt::LeftButton);
    });
    EditOptions(owner);
    EXPECT_EQ(shown, "/shared/");
    EXPECT_FALSE(QFile::exists(shared.IniPath));
    shared = saved;
}
