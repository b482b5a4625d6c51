/*
 * Checks that findLineBreak cuts raw bytes and UTF-16 text at the same places. The helper walks a
 * view from break to break and records where each line's text ends and where the next line starts.
 * The test rebuilds lines and line ends from the byte offsets, compares them with the table, then
 * expects equal offsets from the text.
 */
#include "base/LineBreaks.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// Text and the lines it is cut into, each with the line end it had.
struct LineCut final {
    const char* name;
    QByteArray text;
    QList<QByteArray> lines;
    QList<QByteArray> endings;
};

template <typename View>
void cut(View text, QList<qsizetype>& ends, QList<qsizetype>& nexts)
{
    // A line end that closes the text adds no empty line after it: "a\r" gives end 1 and next 2,
    // which is the size, so the loop stops. An empty text gives no line.
    for (qsizetype start = 0; start < text.size();) {
        const LineBreak lineBreak = findLineBreak(text, start);
        ends.append(lineBreak.end);
        nexts.append(lineBreak.next);
        start = lineBreak.next;
    }
}

class LineCuts : public testing::TestWithParam<LineCut> {};

TEST_P(LineCuts, AreTheSameInBytesAndInText)
{
    const QByteArray& bytes = GetParam().text;
    QList<qsizetype> ends;
    QList<qsizetype> nexts;
    cut(QByteArrayView(bytes), ends, nexts);
    QList<QByteArray> lines;
    QList<QByteArray> endings;
    qsizetype start = 0;
    for (qsizetype i = 0; i < ends.size(); ++i) {
        lines.append(bytes.mid(start, ends[i] - start));
        endings.append(bytes.mid(ends[i], nexts[i] - ends[i]));
        start = nexts[i];
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(endings, GetParam().endings);

    QList<qsizetype> textEnds;
    QList<qsizetype> textNexts;
    // Latin-1 makes one UTF-16 unit of each byte, so offsets in both views can be compared
    // directly.
    const QString text = QString::fromLatin1(bytes);
    cut(QStringView(text), textEnds, textNexts);
    EXPECT_EQ(textEnds, ends);
    EXPECT_EQ(textNexts, nexts);
}

const LineCut LineCutCases[] = {
    { "CrLf", "a\r\nb", { "a", "b" }, { "\r\n", "" } },
    { "CrAlone", "a\rb\r", { "a", "b" }, { "\r", "\r" } },
    { "LfAlone", "a\nb\n", { "a", "b" }, { "\n", "\n" } },
    { "LfCrIsTwoEnds", "a\n\rb", { "a", "", "b" }, { "\n", "\r", "" } },
    { "EmptyLines", "\r\n\r\n", { "", "" }, { "\r\n", "\r\n" } },
    { "CrAtTheEnd", "a\r", { "a" }, { "\r" } },
    { "NoEnd", "abc", { "abc" }, { "" } },
};

INSTANTIATE_TEST_SUITE_P(LineBreaks, LineCuts, testing::ValuesIn(LineCutCases),
    [](const testing::TestParamInfo<LineCut>& tested) { return std::string(tested.param.name); });

} // namespace

} // namespace tolve
