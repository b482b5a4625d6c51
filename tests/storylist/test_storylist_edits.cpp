/*
 * Checks that moving, replacing and removing entries keeps each name with its own path. Each test
 * edits a fresh list from abc() and compares what order() makes of it with a literal. Indices
 * outside the list must change nothing.
 */
#include "storylist/StoryList.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

StoryList abc()
{
    StoryList list;
    list.append({ QStringLiteral("A"), QStringLiteral("/a.tlv") });
    list.append({ QStringLiteral("B"), QStringLiteral("/b.tlv") });
    list.append({ QStringLiteral("C"), QStringLiteral("/c.tlv") });
    return list;
}

// Takes the letter after the slash, so A with /a.tlv gives "Aa"; swapping only the names of the
// first two entries would show as "BaAbCc".
QString order(const StoryList& list)
{
    QString order;
    for (const StoryEntry& entry : list)
        order += entry.name + entry.path.mid(1, 1);
    return order;
}

struct MoveCase final {
    const char* testName;
    bool up;
    qsizetype from;
    // Index the move returns: the entry's new place, or from itself when nothing moves, even for
    // -1 or 3.
    qsizetype to;
    const char* order;
};

class StoryListMove : public testing::TestWithParam<MoveCase> { };

TEST_P(StoryListMove, MovesNameAndPathTogether)
{
    StoryList list = abc();
    const MoveCase& move = GetParam();
    EXPECT_EQ(move.up ? list.moveUp(move.from) : list.moveDown(move.from), move.to);
    EXPECT_EQ(order(list), QString::fromLatin1(move.order));
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryListMove,
    testing::Values(MoveCase { "FirstUp", true, 0, 0, "AaBbCc" }, MoveCase { "LastUp", true, 2, 1, "AaCcBb" },
        MoveCase { "LastDown", false, 2, 2, "AaBbCc" }, MoveCase { "MiddleDown", false, 1, 2, "AaCcBb" },
        MoveCase { "FirstDown", false, 0, 1, "BbAaCc" }, MoveCase { "BeforeTheListUp", true, -1, -1, "AaBbCc" },
        MoveCase { "PastTheListDown", false, 3, 3, "AaBbCc" }),
    [](const testing::TestParamInfo<MoveCase>& param) { return std::string(param.param.testName); });

TEST(StoryListEdit, ReplaceAndRemoveChangeWholeEntriesAndOnlyInTheList)
{
    StoryList list = abc();
    list.replace(1, { QStringLiteral("X"), QStringLiteral("/x.tlv") });
    list.remove(0);
    // Only X and C are left, so 5 and -1 both miss.
    list.remove(5);
    list.replace(-1, { QStringLiteral("Y"), QStringLiteral("/y.tlv") });
    EXPECT_EQ(order(list), QStringLiteral("XxCc"));
}

} // namespace

} // namespace tolve
