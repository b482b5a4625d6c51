/*
 * Checks that double-clicking a story list row opened from the menu makes the outcome show that
 * row's file from position 1.
 */
#include "StoryListDialogFixture.h"
#include "app/MenuDialog.h"

namespace tolve {

namespace {

using MenuStoryListTest = StoryListDialogTest;

// Both titles are the same, so only the path tells which row was taken.
constexpr char TwoEntries[] = "/s/a.tlv Same\r\n/s/b.tlv Same\r\n/s/no-space.tlv\r\n";

TEST_F(MenuStoryListTest, TheMenuShowsTheChosenStoryFromItsFirstPage)
{
    writeList(TwoEntries);
    MenuContext context;
    context.listPath = m_listPath;
    context.storyPath = QStringLiteral("/s/shown.tlv");

    MenuDialog menu(m_owner, context, m_screen);
    const MenuOutcome outcome = runDialog(menu, [](QWidget& window) {
        whenModal([](QWidget& chooser) { doubleClickRow(chooser, 0); });
        // The chooser's answer is queued first, because this click opens the chooser.
        click(button(window, MenuRole::ChooseFromList));
    });
    EXPECT_TRUE(outcome.choice == MenuChoice(ShowStoryAt { QStringLiteral("/s/a.tlv"), 1 }));
}

} // namespace

} // namespace tolve
