// The dialogs that save say why a save failed, here for a settings file or
// a story list that is a link pointing nowhere, and for settings that would
// be too large to read back.
#include "DialogTestSupport.h"
#include "OptionsTestSupport.h"
#include "StoryListDialogFixture.h"
#include "options/OptionsDialog.h"
#include "base/RegularFile.h"
#include "base/SaveResult.h"
#include "drawing/DesktopScreen.h"
#include "storylist/StoryListEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// The text of the next message box, answered with OK.
void readMessage(QString& text)
{
    whenModal([&text](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        text = box->text();
        click(*box->button(QMessageBox::Ok));
    });
}

const QString LinkPointsNowhere = saveFailureText(SaveFailure::DanglingLink);

// What the options dialog says when its OK saves the settings to ini.
QString optionsSaveMessage(const QString& ini)
{
    QWidget owner;
    const DesktopScreen screen {};
    OptionsDialog dialog(owner, sampleOptionsSettings(), screen, savingSettingsTo(ini),
        [](QWidget&) { return std::optional<QString>(); });
    QString message;
    runDialog(dialog, [&message](QWidget& shown) {
        readMessage(message);
        click(button(shown, OptionsRole::OkButton));
    });
    EXPECT_TRUE(message.contains(QStringLiteral("設定をファイルに保存できませんでした。"))) << message.toStdString();
    return message;
}

TEST(SaveMessages, TheOptionsDialogSaysTheSettingsLinkPointsNowhere)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tolve.ini"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.ini")), ini));
    const QString message = optionsSaveMessage(ini);
    EXPECT_TRUE(message.contains(LinkPointsNowhere)) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone.ini"))));
}

// Settings that would pass the read limit are not written: the dialog says
// so, naming the file, and the old file stays.
TEST(SaveMessages, TheOptionsDialogSaysTheSettingsWouldBeTooLargeToRead)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tolve.ini"));
    const QByteArray old = "[Other]\r\n" + QByteArray(MaxOwnFileBytes - 20, 'x') + "\r\n";
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString message = optionsSaveMessage(ini);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(ini))) << message.toStdString();
    EXPECT_TRUE(message.contains(saveFailureText(SaveFailure::TooLarge))) << message.toStdString();
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == old);
}

class SaveMessagesOfTheListEditor : public StoryListDialogTest {};

TEST_F(SaveMessagesOfTheListEditor, TheListEditorSaysTheListLinkPointsNowhereAndStaysOpen)
{
    const QString gone = m_dir.filePath(QStringLiteral("gone.lst"));
    ASSERT_TRUE(QFile::link(gone, m_listPath));
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [gone](QWidget& window) {
        QString message;
        readMessage(message);
        click(button(window, EditorRole::Close));
        EXPECT_TRUE(message.contains(QStringLiteral("リストファイルを保存できませんでした。"))) << message.toStdString();
        EXPECT_TRUE(message.contains(LinkPointsNowhere)) << message.toStdString();
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(QFileInfo::exists(gone));
        window.close();
    });
}

} // namespace

} // namespace tolve
