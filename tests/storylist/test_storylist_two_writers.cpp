#include "FileBytes.h"
#include "StoryListDialogFixture.h"
#include "storylist/StoryListEditor.h"

#include <QLineEdit>
#include <QMessageBox>

namespace tolve {

namespace {

constexpr char Listed[] = "/s/a.tlv A\r\n";
constexpr char HandEdit[] = "/s/a.tlv A\r\n/s/other.tlv Other\r\n";
constexpr char HandEditAgain[] = "/s/other.tlv Other\r\n";

using ListEditorTwoWriters = StoryListDialogTest;

// Adds an entry named name (and no path) through the entry dialog.
void addEntry(QWidget& editor, const QString& name = QStringLiteral("Mine"))
{
    whenModal([name](QWidget& entry) {
        control<QLineEdit>(entry, EntryRole::Name).setText(name);
        click(button(entry, EntryRole::Ok));
    });
    click(button(editor, EditorRole::Add));
}

// Presses "閉じる(&C)"; a question about a changed file is answered with
// answer and its text collected into questions.
void pressClose(QWidget& editor, QMessageBox::StandardButton answer, QStringList& questions)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return; // no question came
        EXPECT_EQ(box->windowTitle(), QStringLiteral("TOLVE"));
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        questions << box->text();
        click(*box->button(answer));
    });
    click(button(editor, EditorRole::Close));
    // Without a question no modal loop ran the look; it runs here instead.
    if (!looked)
        QCoreApplication::processEvents();
    EXPECT_TRUE(looked);
}

struct OtherWriter final {
    const char* testName;
    const char* atOpen; // nullptr: no file
    const char* meanwhile; // nullptr: removed
    bool asked;
};

void PrintTo(const OtherWriter& c, std::ostream* out)
{
    *out << c.testName;
}

const OtherWriter OtherWriters[] = {
    { "HandEdit", Listed, HandEdit, true },
    { "CreatedSince", nullptr, HandEdit, true },
    { "RemovedSince", Listed, nullptr, true },
    { "EmptiedSince", Listed, "", true },
    // Rewritten with the same bytes: nothing of the other writer is lost.
    { "SameBytesAgain", Listed, Listed, false },
};

class ListEditorOtherWriter : public StoryListDialogTest, public testing::WithParamInterface<OtherWriter> { };

TEST_P(ListEditorOtherWriter, AsksBeforeWritingOverAChangeAndWritesOnYes)
{
    const OtherWriter& c = GetParam();
    if (c.atOpen)
        writeList(c.atOpen);
    QStringList questions;
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    const std::optional<StoryList> written = runDialog(editor, [&](QWidget& window) {
        addEntry(window);
        if (c.meanwhile)
            ASSERT_TRUE(writeBytes(m_listPath, c.meanwhile));
        else
            ASSERT_TRUE(QFile::remove(m_listPath));
        pressClose(window, QMessageBox::Yes, questions);
        EXPECT_FALSE(window.isVisible());
    });
    ASSERT_EQ(questions.size(), c.asked ? 1 : 0);
    for (const QString& question : questions) {
        EXPECT_TRUE(question.contains(QStringLiteral("上書きしますか"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QDir::toNativeSeparators(m_listPath))) << question.toStdString();
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(saved(), entries(editor.stories()));
}

std::string otherWriterName(const testing::TestParamInfo<OtherWriter>& param)
{
    return param.param.testName;
}

INSTANTIATE_TEST_SUITE_P(StoryList, ListEditorOtherWriter, testing::ValuesIn(OtherWriters), otherWriterName);

// "いいえ" keeps the other change and the editor open; the next "閉じる(&C)"
// closes without writing, unless the file has changed once more.
TEST_F(ListEditorTwoWriters, NoKeepsTheOtherChangeAndTheNextCloseLeavesWithoutWriting)
{
    writeList(Listed);
    QStringList questions;
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    const std::optional<StoryList> written = runDialog(editor, [&](QWidget& window) {
        addEntry(window);
        ASSERT_TRUE(writeBytes(m_listPath, HandEdit));
        pressClose(window, QMessageBox::No, questions);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(readList(), QByteArray(HandEdit));

        ASSERT_TRUE(writeBytes(m_listPath, HandEditAgain));
        pressClose(window, QMessageBox::No, questions);
        EXPECT_TRUE(window.isVisible());

        pressClose(window, QMessageBox::Yes, questions);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(written);
    EXPECT_EQ(readList(), QByteArray(HandEditAgain));
}

// A second editor, as a second viewer opens one, saves first.
TEST_F(ListEditorTwoWriters, TheSecondEditorToCloseAsksAboutTheFirstOnesSave)
{
    writeList(Listed);
    QStringList questions;
    StoryListEditor late(m_owner, m_listPath, {}, m_screen);
    runModal(late, [&](QWidget& window) {
        addEntry(window);
        whenModal([](QWidget& early) {
            addEntry(early, QStringLiteral("Early"));
            click(button(early, EditorRole::Close));
        });
        StoryListEditor early(m_owner, m_listPath, {}, m_screen);
        ASSERT_TRUE(early.run());
        pressClose(window, QMessageBox::No, questions);
        pressClose(window, QMessageBox::No, questions);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(saved(), QStringList({ "A=/s/a.tlv", "Early=" }));
}

} // namespace

} // namespace tolve
