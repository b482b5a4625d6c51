#include "storylist/StoryList.h"

#include <gtest/gtest.h>

namespace {

StoryList Abc()
{
    StoryList list;
    list.Append(QStringLiteral("A"), QStringLiteral("/a.tlv"));
    list.Append(QStringLiteral("B"), QStringLiteral("/b.tlv"));
    list.Append(QStringLiteral("C"), QStringLiteral("/c.tlv"));
    return list;
}

QString Order(const StoryList& list)
{
    QString order;
    for (qsizetype i = 0; i < list.Count(); ++i)
        order += list.Names[i] + list.Paths[i].mid(1, 1);
    return order;
}

struct MoveCase final {
    bool up;
    qsizetype from;
    qsizetype to;
    const char* order;
};

class StoryListMove : public testing::TestWithParam<MoveCase> { };

TEST_P(StoryListMove, MovesNameAndPathTogether)
{
    StoryList list = Abc();
    const MoveCase& move = GetParam();
    EXPECT_EQ(move.up ? list.MoveUp(move.from) : list.MoveDown(move.from), move.to);
    EXPECT_EQ(Order(list), QString::fromLatin1(move.order));
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryListMove,
    testing::Values(MoveCase { true, 0, 0, "AaBbCc" }, MoveCase { true, 2, 1, "AaCcBb" },
        MoveCase { false, 2, 2, "AaBbCc" }, MoveCase { false, 1, 2, "AaCcBb" },
        MoveCase { false, 0, 1, "BbAaCc" }, MoveCase { true, -1, -1, "AaBbCc" },
        MoveCase { false, 3, 3, "AaBbCc" }));

TEST(StoryListEdit, ReplaceAndRemoveKeepTheListsParallel)
{
    StoryList list = Abc();
    list.Replace(1, QStringLiteral("X"), QStringLiteral("/x.tlv"));
    list.Remove(0);
    list.Remove(5);
    list.Replace(-1, QStringLiteral("Y"), QStringLiteral("/y.tlv"));
    EXPECT_EQ(Order(list), QStringLiteral("XxCc"));
}

} // namespace
