#include "StoryListDialogFixture.h"
#include "app/MenuDialog.h"
#include "base/ViewerState.h"

namespace {

using MenuStoryListTest = StoryListDialogTest;

constexpr char TwoEntries[] = "/s/a.tlv Same\r\n/s/b.tlv Same\r\n/s/no-space.tlv\r\n";

TEST_F(MenuStoryListTest, TheMenuShowsTheChosenStoryFromItsFirstPage)
{
    WriteList(TwoEntries);
    ViewerState state;
    state.ListPath = m_listPath;
    state.StoryPath = QStringLiteral("/s/shown.tlv");
    state.PagePos = 500;

    MenuDialog menu(m_owner, state, m_screen);
    RunModal(menu, [](QWidget& window) {
        WhenModal([](QWidget& chooser) { DoubleClickRow(chooser, 0); });
        Click(Button(window, MenuRole::ChooseFromList));
    });
    EXPECT_EQ(menu.Answer(), MenuAnswer::DrawPage);
    EXPECT_EQ(state.StoryPath, QStringLiteral("/s/a.tlv"));
    EXPECT_EQ(state.PagePos, 1);
}

} // namespace
