#pragma once

#include "DialogTestSupport.h"
#include "drawing/DesktopScreen.h"
#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListEditor.h"
#include "storylist/StoryListFile.h"
#include "storylist/StoryListView.h"
#include "ui/FormBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tolve {

inline QByteArray readListAt(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The list box of the names, in a chooser or an editor.
inline QListWidget& list(QWidget& dialog)
{
    if (qobject_cast<StoryChooserDialog*>(&dialog))
        return control<QListWidget>(dialog, ChooserRole::Names);
    return control<QListWidget>(dialog, EditorRole::Names);
}

inline QPushButton& button(QWidget& dialog, ControlRole role)
{
    return control<QPushButton>(dialog, role);
}

inline void click(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

inline void PrintTo(const StoryEntry& entry, std::ostream* out)
{
    *out << '{' << entry.name.toStdString() << ", " << entry.path.toStdString() << '}';
}

// "name=path" for each entry, to compare lists at a glance.
inline QStringList entries(const StoryList& list)
{
    QStringList entries;
    for (const StoryEntry& entry : list)
        entries << entry.name + u'=' + entry.path;
    return entries;
}

inline QStringList shownNames(QWidget& dialog)
{
    const QListWidget& view = list(dialog);
    QStringList names;
    for (int row = 0; row < view.count(); ++row)
        names << view.item(row)->text();
    return names;
}

// The stories a chooser or an editor holds, as Entries gives them, after
// checking that its list box shows their names, row for entry.
inline QStringList shown(QWidget& dialog)
{
    const StoryList* stories = nullptr;
    if (auto* chooser = qobject_cast<StoryChooserDialog*>(&dialog))
        stories = &chooser->stories();
    else if (auto* editor = qobject_cast<StoryListEditor*>(&dialog))
        stories = &editor->stories();
    if (!stories) {
        ADD_FAILURE() << "no story list dialog but " << dialog.objectName().toStdString();
        return {};
    }
    QStringList names;
    for (const StoryEntry& entry : *stories)
        names << entry.name;
    EXPECT_EQ(shownNames(dialog), names);
    return entries(*stories);
}

inline void clickRow(QWidget& dialog, int row)
{
    QListWidget& list = tolve::list(dialog);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

inline void doubleClickRow(QWidget& dialog, int row)
{
    QListWidget& list = tolve::list(dialog);
    const QPoint center = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, center);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, center);
}

// A list file the dialogs cannot read whole, and the words of the message
// that says why.
struct UnreadableList final {
    const char* testName;
    void (*make)(const QString& path);
    const char16_t* says;
};

// Printed by name, so that CTest's names stay the same from build to build.
inline void PrintTo(const UnreadableList& list, std::ostream* out)
{
    *out << list.testName;
}

inline void makeFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkdir(path));
}

// Sparse, so that it takes next to no room on the disk.
inline void makeThreeGigabytes(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(3) << 30));
}

inline const UnreadableList UnreadableLists[] = {
    { "Folder", makeFolder, u"読み込めません" },
    { "ThreeGigabytes", makeThreeGigabytes, u"大きすぎる" },
};

inline std::string unreadableListName(const testing::TestParamInfo<UnreadableList>& param)
{
    return param.param.testName;
}

// The kind and size of what is at path, to show that it was left alone.
inline QString fileKindAndSize(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() ? QStringLiteral("folder") : QString::number(info.size());
}

// The message box on top: checks its caption, returns its text and presses
// OK.
inline QString answerMessageWithOk(QWidget& window)
{
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (!box) {
        ADD_FAILURE() << "no message box but " << window.objectName().toStdString();
        return {};
    }
    EXPECT_EQ(box->windowTitle(), QStringLiteral("TOLVE"));
    const QString text = box->text();
    click(*box->button(QMessageBox::Ok));
    return text;
}

// The story list dialogs read and write the list file they are given; each
// test gets a list file of its own in a temporary folder, and the dialogs
// measure on the desktop's screen.
class StoryListDialogTest : public testing::Test {
protected:
    void SetUp() override { m_owner.setGeometry(100, 100, 400, 300); }

    QByteArray readList() const { return readListAt(m_listPath); }
    void writeList(const QByteArray& bytes) const
    {
        QFile file(m_listPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList saved() const { return entries(parseStoryList(readList())); }

    QTemporaryDir m_dir;
    const QString m_listPath = m_dir.filePath(QStringLiteral("tolve.lst"));
    const DesktopScreen m_screen {};
    QWidget m_owner;
};

} // namespace tolve
