#include "StoryListDialogFixture.h"
#include "app/MenuDialog.h"

namespace {

using MenuStoryListTest = StoryListDialogTest;

constexpr char TwoEntries[] = "/s/a.tlv Same\r\n/s/b.tlv Same\r\n/s/no-space.tlv\r\n";

TEST_F(MenuStoryListTest, TheMenuShowsTheChosenStoryFromItsFirstPage)
{
    WriteList(TwoEntries);
    ViewerState& state = TheViewerState();
    const ViewerState saved = state;
    state.StoryPath = QStringLiteral("/s/shown.tlv");
    state.PagePos = 500;

    FmButton menu(m_owner, state);
    RunModal(menu, [](QWidget& window) {
        WhenModal([](QWidget& chooser) { DoubleClickRow(chooser, 0); });
        Click(Button(window, "Command7"));
    });
    EXPECT_EQ(menu.MenuResult(), 2);
    EXPECT_EQ(state.StoryPath, QStringLiteral("/s/a.tlv"));
    EXPECT_EQ(state.PagePos, 1);
    state = saved;
}

} // namespace
