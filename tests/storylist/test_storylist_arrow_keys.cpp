#include "StoryListDialogFixture.h"

#include <functional>
#include <memory>

namespace tolve {

namespace {

constexpr char OneEntry[] = "/s/a.tlv A\r\n";
constexpr char ThreeEntries[] = "/s/a.tlv A\r\n/s/b.tlv B\r\n/s/c.tlv C\r\n";

enum class Dialog { Chooser, Editor };

struct ArrowCase final {
    const char* testName;
    Dialog dialog;
    const char* list;
    // The row made current without being selected, as the list stands
    // after the program cleared its selection; -1 leaves the list as it
    // opens.
    int unselected;
    Qt::Key key;
    int selected;
};

void PrintTo(const ArrowCase& c, std::ostream* out)
{
    *out << c.testName;
}

// A list box that has the keyboard but no selection: the first arrow
// selects its current row, or the first, so that even a one-entry list can
// be chosen from the keyboard; Home, End, PageUp and PageDown jump from
// there and select where they land, as they do with a selection.
const ArrowCase ArrowCases[] = {
    { "ChooserDownInOneEntry", Dialog::Chooser, OneEntry, -1, Qt::Key_Down, 0 },
    { "ChooserDownInThreeEntries", Dialog::Chooser, ThreeEntries, -1, Qt::Key_Down, 0 },
    { "ChooserUpOnTheFirstRow", Dialog::Chooser, ThreeEntries, -1, Qt::Key_Up, 0 },
    { "ChooserEndInThreeEntries", Dialog::Chooser, ThreeEntries, -1, Qt::Key_End, 2 },
    { "ChooserEndOnAnUnselectedRow", Dialog::Chooser, ThreeEntries, 1, Qt::Key_End, 2 },
    { "ChooserPageDownInThreeEntries", Dialog::Chooser, ThreeEntries, -1, Qt::Key_PageDown, 2 },
    { "EditorDownInOneEntry", Dialog::Editor, OneEntry, -1, Qt::Key_Down, 0 },
    { "EditorHomeInThreeEntries", Dialog::Editor, ThreeEntries, -1, Qt::Key_Home, 0 },
    { "EditorHomeOnAnUnselectedRow", Dialog::Editor, ThreeEntries, 2, Qt::Key_Home, 0 },
    { "EditorPageUpOnAnUnselectedRow", Dialog::Editor, ThreeEntries, 2, Qt::Key_PageUp, 0 },
    { "EditorUpOnAnUnselectedRow", Dialog::Editor, ThreeEntries, 2, Qt::Key_Up, 2 },
};

class ArrowKeysSelect : public StoryListDialogTest, public testing::WithParamInterface<ArrowCase> { };

TEST_P(ArrowKeysSelect, TheFirstKeySelectsARowAndEnablesItsButtons)
{
    const ArrowCase& c = GetParam();
    writeList(c.list);
    std::unique_ptr<FormDialog> dialog;
    if (c.dialog == Dialog::Chooser)
        dialog = std::make_unique<StoryChooserDialog>(m_owner, m_listPath, m_screen);
    else
        dialog = std::make_unique<StoryListEditor>(m_owner, m_listPath, QString(), m_screen);
    // "OK" chooses the selected story; "編集(&E)..." edits the selected entry.
    QPushButton& actsOnSelection = c.dialog == Dialog::Chooser ? button(*dialog, ChooserRole::Ok) : button(*dialog, EditorRole::Edit);
    runModal(*dialog, [&](QWidget& window) {
        QListWidget& names = list(window);
        // The chooser opens on "ｷｬﾝｾﾙ"; Tab passes the disabled "OK" by.
        if (window.focusWidget() != &names)
            typeKey(window, Qt::Key_Tab);
        ASSERT_EQ(window.focusWidget(), &names);
        if (c.unselected >= 0)
            names.selectionModel()->setCurrentIndex(names.model()->index(c.unselected, 0), QItemSelectionModel::Clear);
        ASSERT_EQ(selectedRow(names), -1);
        QTest::keyClick(&names, c.key);
        EXPECT_EQ(selectedRow(names), c.selected);
        EXPECT_TRUE(actsOnSelection.isEnabled());
        window.close();
    });
}

std::string arrowCaseName(const testing::TestParamInfo<ArrowCase>& param)
{
    return param.param.testName;
}

INSTANTIATE_TEST_SUITE_P(StoryList, ArrowKeysSelect, testing::ValuesIn(ArrowCases), arrowCaseName);

// A single-selection list box keeps its one selected entry: Ctrl+click and
// Ctrl+Space on it, or a click below the entries, leave it selected.
TEST_F(StoryListDialogTest, ASelectedEntryStaysSelected)
{
    writeList(ThreeEntries);
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    QPushButton& ok = button(dialog, ChooserRole::Ok);
    runModal(dialog, [&](QWidget& window) {
        QListWidget& names = list(window);
        clickRow(window, 1);
        ASSERT_EQ(selectedRow(names), 1);
        const QPoint center = names.visualItemRect(names.item(1)).center();
        QTest::mouseClick(names.viewport(), Qt::LeftButton, Qt::ControlModifier, center);
        EXPECT_EQ(selectedRow(names), 1) << "Ctrl+click";
        QTest::keyClick(&names, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(selectedRow(names), 1) << "Ctrl+Space";
        const QPoint below(center.x(), names.visualItemRect(names.item(2)).bottom() + 20);
        ASSERT_LT(below.y(), names.viewport()->height());
        QTest::mouseClick(names.viewport(), Qt::LeftButton, {}, below);
        EXPECT_EQ(selectedRow(names), 1) << "click below the entries";
        QTest::mouseClick(names.viewport(), Qt::LeftButton, Qt::ControlModifier, below);
        EXPECT_EQ(selectedRow(names), 1) << "Ctrl+click below the entries";
        EXPECT_TRUE(ok.isEnabled());
        window.close();
    });
}

} // namespace

} // namespace tolve
