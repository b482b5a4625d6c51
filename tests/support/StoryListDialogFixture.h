#pragma once

#include "DialogTestSupport.h"
#include "base/ViewerState.h"
#include "ui/FormDialog.h"
#include "storylist/StoryListFile.h"
#include "storylist/StoryListWidgets.h"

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

inline QByteArray ReadList()
{
    QFile file(TheViewerState().ListPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

inline void WriteList(const QByteArray& bytes)
{
    QFile file(TheViewerState().ListPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QListWidget& List(QWidget& dialog, const char* name)
{
    return *static_cast<FormDialog&>(dialog).Control<QListWidget>(QString::fromLatin1(name));
}

inline QPushButton& Button(QWidget& dialog, const char* name, int index = -1)
{
    return *static_cast<FormDialog&>(dialog).Control<QPushButton>(QString::fromLatin1(name), index);
}

inline void Click(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

// "name=path" for each entry, to compare lists at a glance.
inline QStringList Entries(const StoryList& list)
{
    QStringList entries;
    for (qsizetype i = 0; i < list.Count(); ++i)
        entries << list.Names[i] + u'=' + list.Paths[i];
    return entries;
}

inline QStringList Shown(QWidget& dialog)
{
    return Entries(ShownStoryList(List(dialog, "List1"), List(dialog, "List2")));
}

inline QStringList Saved()
{
    return Entries(ParseStoryList(ReadList()));
}

inline void ClickRow(QWidget& dialog, int row)
{
    QListWidget& list = List(dialog, "List1");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

inline void DoubleClickRow(QWidget& dialog, int row)
{
    QListWidget& list = List(dialog, "List1");
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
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

inline void MakeFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkdir(path));
}

// Sparse, so that it takes next to no room on the disk.
inline void MakeThreeGigabytes(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(3) << 30));
}

inline const UnreadableList UnreadableLists[] = {
    { "Folder", MakeFolder, u"読み込めません" },
    { "ThreeGigabytes", MakeThreeGigabytes, u"大きすぎる" },
};

inline std::string UnreadableListName(const testing::TestParamInfo<UnreadableList>& param)
{
    return param.param.testName;
}

// The kind and size of what is at path, to show that it was left alone.
inline QString FileKindAndSize(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() ? QStringLiteral("folder") : QString::number(info.size());
}

// The message box on top: checks its caption, returns its text and presses
// OK.
inline QString AnswerMessageWithOk(QWidget& window)
{
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (!box) {
        ADD_FAILURE() << "no message box but " << window.objectName().toStdString();
        return {};
    }
    EXPECT_EQ(box->windowTitle(), QStringLiteral("TOLVE"));
    const QString text = box->text();
    Click(*box->button(QMessageBox::Ok));
    return text;
}

// The story list dialogs read and write the list file of the viewer's
// state; each test gets a list file of its own in a temporary folder.
class StoryListDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedListPath = TheViewerState().ListPath;
        TheViewerState().ListPath = m_dir.filePath(QStringLiteral("tolve.lst"));
        m_owner.setGeometry(100, 100, 400, 300);
    }
    void TearDown() override { TheViewerState().ListPath = m_savedListPath; }

    QTemporaryDir m_dir;
    QWidget m_owner;

private:
    QString m_savedListPath;
};
