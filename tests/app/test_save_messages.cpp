// The dialogs that save say why a save failed, here for a settings file or
// a story list that is a link pointing nowhere.
#include "DialogTestSupport.h"
#include "OptionsTestSupport.h"
#include "StoryListDialogFixture.h"
#include "options/OptionsDialog.h"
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

TEST(SaveMessages, TheOptionsDialogSaysTheSettingsLinkPointsNowhere)
{
    QTemporaryDir dir;
    QWidget owner;
    const QString ini = dir.filePath(QStringLiteral("tolve.ini"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.ini")), ini));
    const DesktopScreen screen {};
    OptionsDialog dialog(owner, sampleOptions(), ini, screen, [](QWidget&) { return std::optional<QString>(); });

    QString message;
    readMessage(message);
    click(button(dialog, OptionsRole::OkButton));
    EXPECT_TRUE(message.contains(QStringLiteral("設定をファイルに保存できませんでした。"))) << message.toStdString();
    EXPECT_TRUE(message.contains(LinkPointsNowhere)) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone.ini"))));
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
