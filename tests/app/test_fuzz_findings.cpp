// Inputs the fuzz targets found mishandled, each kept small.
#include "StoryHarness.h"

#include "base/Numbers.h"
#include "base/ProfileFile.h"
#include "base/Settings.h"
#include "base/TextEncoding.h"
#include "base/Settings.h"
#include "drawing/LoadedPicture.h"
#include "storylist/StoryListFile.h"

#include "FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace tolve {

namespace {

QString readBack(const QString& path, const QString& key)
{
    return ProfileFile(path).readString(QString::fromUtf16(SettingsSection), key, QStringLiteral("(missing)"));
}

} // namespace

// The converter's table swaps the control codes 1A, 1C and 7F; the code
// page itself keeps every byte below 0x80 as ASCII.
TEST(FuzzFindings, Cp932ControlCodesAreAscii)
{
    const QByteArray bytes("\x1a\x1c\x7f", 3);
    const QString text = QString::fromLatin1(bytes);
    EXPECT_EQ(decodeText(bytes, TextEncoding::Cp932), text);
    EXPECT_EQ(encodeText(text, TextEncoding::Cp932), bytes);
    EXPECT_TRUE(canEncodeCp932(text));
    EXPECT_EQ(decodeText("\x82\xa0\x1a", TextEncoding::Cp932), QString::fromUtf16(u"あ\x1a"));
    // A double-byte code the code page leaves unassigned is still U+FFFD.
    EXPECT_EQ(decodeText("\x85\x40", TextEncoding::Cp932), QString(QChar::ReplacementCharacter));

    StoryList list;
    list.append({ QStringLiteral("a\x1a\x7f"), QStringLiteral("p\x1c") });
    EXPECT_EQ(parseStoryList(formatStoryList(list)), list);
}

// Overlong forms, surrogates and code points past U+10FFFF are not UTF-8,
// so code page 932 text that only looks like them stays code page 932.
TEST(FuzzFindings, OnlyStrictUtf8CountsAsUtf8)
{
    for (const char* bytes : { "\xE0\x80\xB1", "\xED\xA0\x80", "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xC1\xBF" })
        EXPECT_EQ(detectEncoding(bytes), TextEncoding::Cp932) << QByteArray(bytes).toHex().constData();
    EXPECT_EQ(detectEncoding("\xE0\xA0\x80"), TextEncoding::Utf8);
    EXPECT_EQ(detectEncoding("\xF4\x8F\xBF\xBF"), TextEncoding::Utf8);
}

// A text that begins with U+FEFF keeps it: only the file's own byte-order
// mark is taken off.
TEST(FuzzFindings, AStoryListBeginningWithU_FEFFReadsBack)
{
    // Built by hand: QString::fromUtf16 would take the U+FEFF off as well.
    const QString mark(QChar(0xFEFF));
    EXPECT_EQ(decodeText("\xEF\xBB\xBF" "a", TextEncoding::Utf8), mark + u'a');
    StoryList list;
    list.append({ mark + QStringLiteral("name"), mark + QString::fromUtf16(u"/é.tlv") });
    EXPECT_EQ(parseStoryList(formatStoryList(list)), list);
}

// Code page 932 bytes can form valid UTF-8 ("ﾃｩ" is the UTF-8 of "é").
TEST(FuzzFindings, ASettingWhoseCp932BytesLookLikeUtf8ReadsBack)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    writeBytes(ini, "[Other]\r\nkept=\x82\xa0\r\n");
    ProfileFile profile(ini);
    profile.writeString(QString::fromUtf16(SettingsSection), QStringLiteral("FONTNAME"), QString::fromUtf16(u"ﾃｩ"));
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(readBack(ini, QStringLiteral("FONTNAME")), QString::fromUtf16(u"ﾃｩ"));
    EXPECT_EQ(ProfileFile(ini).readString(QStringLiteral("Other"), QStringLiteral("kept"), {}), QString::fromUtf16(u"あ"));
}

// The reader trims blanks and takes off a pair of quotes, as profile files
// always have; values that would change are written in quotes.
TEST(FuzzFindings, SettingsWithBlanksAtTheEndsOrInQuotesReadBack)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    for (const char* value : { " lead", "trail ", "\"quoted\"", "'single'", "\"", "a \"b\" c", "" }) {
        ProfileFile profile(ini);
        profile.writeString(QString::fromUtf16(SettingsSection), QStringLiteral("TOLVEFILE"), QString::fromUtf8(value));
        EXPECT_TRUE(profile.save()) << value;
        EXPECT_EQ(readBack(ini, QStringLiteral("TOLVEFILE")), QString::fromUtf8(value)) << value;
    }
    EXPECT_TRUE(readBytes(ini).contains("TOLVEFILE=\r\n"));
}

// With mixed line ends, an entry added with the first line's CR before an
// empty line ended by LF joined them into one CR LF: the empty line was lost.
TEST(FuzzFindings, AnAddedSettingKeepsMixedLineEnds)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    writeBytes(ini, "[TOLVE]\rkept=1\n\n[Next]\r");
    ProfileFile profile(ini);
    profile.writeString(QString::fromUtf16(SettingsSection), QStringLiteral("FONTSIZE"), QStringLiteral("16"));
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(readBytes(ini), QByteArray("[TOLVE]\rkept=1\nFONTSIZE=16\n\n[Next]\r"));
}

// A file larger than the reader takes in is not cut short by a save.
TEST(FuzzFindings, ASettingsFileTooLargeToReadWholeIsNotReplaced)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    const QByteArray huge = "[TOLVE]\r\n" + QByteArray((16 << 20) + 16, 'x');
    writeBytes(ini, huge);
    EXPECT_FALSE(saveSettings(Settings {}, ini));
    EXPECT_EQ(QFileInfo(ini).size(), huge.size());
}

// Hundreds of hexadecimal digits overflow to infinity; such a number reads
// as 0, as a decimal one that large does.
TEST(FuzzFindings, NumbersTooLargeForADoubleReadAsZero)
{
    const QString hex = QStringLiteral("&h") + QString(300, u'F');
    EXPECT_EQ(readNumber(hex), 0);
    EXPECT_EQ(readNumber(QString(400, u'9')), 0);
    EXPECT_TRUE(std::isfinite(readNumber(QStringLiteral("&h") + QString(200, u'F'))));

    StoryHarness story;
    story.setStory({ "deffont=," + hex, "space=" + hex + "," + hex, "loc=" + hex + "," + hex, "text" });
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "text" });
}

// A tiny tile on a large page took hundreds of thousands of copies for one
// line; past 65536 tiles they now go out in blocks, with the same pixels.
TEST(FuzzFindings, TinyTilesAreCopiedInBlocksWithTheSamePixels)
{
    QImage tile(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x)
            tile.setPixel(x, y, qRgb(x * 200, y * 100, 50));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "BMP");

    struct Case {
        const char* line;
        int cell; // scale of the tile in the pattern
        int width;
        int height;
    };
    for (const Case c : { Case { "backpic=t.bmp", 1, 801, 599 }, Case { "backpic=t.bmp,200", 2, 2001, 1499 } }) {
        StoryHarness story(32, c.width, c.height);
        story.write("t.bmp", bytes);
        story.setStory({ c.line });
        const QList<QJsonObject> copies = StoryHarness::ops(story.turn(), "copy");
        EXPECT_LE(copies.size(), 33 * 33) << c.line;
        const QImage& page = story.page.flushedImage();
        // Every pixel near the corners and the edges, and a sample inside;
        // the first wrong one ends this case's look only.
        [&] {
            for (int y = 0; y < page.height(); ++y) {
                const bool edgeRow = y < 8 || y >= page.height() - 8;
                for (int x = 0; x < page.width(); x += edgeRow || x < 8 || x >= page.width() - 8 ? 1 : 13) {
                    ASSERT_EQ(page.pixel(x, y), tile.pixel(x / c.cell % 2, y / c.cell % 3)) << c.line << " at " << x << "," << y;
                }
            }
        }();
    }
}

// A bitmap of a hundred bytes whose header claims 4 x 33,554,429 pixels was
// decoded into half a gigabyte at every page turn.
TEST(FuzzFindings, APictureClaimingMorePixelsThanAPageIsRefused)
{
    const auto header = [](qint32 width, qint32 height) {
        QByteArray bytes("BM");
        const auto put = [&bytes](qint64 value, int size) {
            for (int i = 0; i < size; ++i)
                bytes += char((value >> (8 * i)) & 0xFF);
        };
        put(54 + 48, 4);
        put(0, 4);
        put(54, 4);
        put(40, 4);
        put(width, 4);
        put(height, 4);
        put(1, 2);
        put(24, 2);
        bytes += QByteArray(24, '\0');
        return bytes + QByteArray(48, '\x40');
    };
    StoryHarness story;
    story.setStory({ "pic=tall.bmp", "pic=wide.bmp", "pic=small.bmp" });
    // 8193 x 8193 is just over what the largest page surface holds.
    story.write("tall.bmp", header(4, -33554429));
    story.write("wide.bmp", header(8193, 8193));
    story.write("small.bmp", header(4, 4));
    const QList<QJsonObject> copies = StoryHarness::ops(story.turn(), "copy");
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].value("file").toString().endsWith("small.bmp"));
}

// A GIF of a few dozen bytes whose frame claims 63,488 x 1,279 pixels, more
// than a page holds, was decoded all the same: the decoder's own allocation
// limit only cut the frame down. The claim is refused before decoding.
TEST(FuzzFindings, AGifWhoseFrameClaimsMorePixelsThanAPageIsRefused)
{
    StoryHarness story;
    story.setStory({ "pic=frame.gif", "pic=small.bmp" });
    story.write("frame.gif", QByteArray("\x47\x49\x46\x38\x39\x61\x02\x1F\x00\x00\x00\x00\x00\x2C\x00\xF6\xFF\x00\x00\x02\x00\x04\x02\x02\x8C\x0A", 26));
    story.write("small.bmp", QByteArray::fromBase64("Qk06AAAAAAAAADYAAAAoAAAAAQAAAAEAAAABABgAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAA/wAAAA=="));
    const QList<QJsonObject> copies = StoryHarness::ops(story.turn(), "copy");
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].value("file").toString().endsWith("small.bmp"));
}

// A GIF whose screen claims 45,314 x 15 pixels while its one frame is 2 x 2
// was placed as if shrunk from the claimed size: a picture is as large as
// what its decoder gives, unless it was asked for fewer pixels.
TEST(FuzzFindings, AGifWhoseScreenClaimsAnotherSizeIsAsLargeAsItDecodes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("screen.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x47\x49\x46\x38\x39\x61\x02\xB1\x0F\x00\x80\x00\x00\xFF\x00\x00\xFF\xFF\xFF\x21\xF9\x04\x00"
                          "\x00\x00\x00\x00\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02\x8C\x0A\x00\x3B",
        43));
    file.close();
    LoadedPicture load(15, 15);
    ASSERT_TRUE(load.load(path));
    EXPECT_EQ(load.scale(), 1);
    EXPECT_EQ(load.widthTwips(), load.image().width() * 15);
    EXPECT_EQ(load.heightTwips(), load.image().height() * 15);
}

// A list of one unclosed quote and U+FFFD, itself valid UTF-8: code page
// 932 has no U+FFFD, and the FC FC its converter wrote read back as kept
// bytes.
TEST(FuzzFindings, AStoryListHoldingU_FFFDReadsBack)
{
    const StoryList list = parseStoryList(QByteArray("\"\xEF\xBF\xBD"));
    const QByteArray saved = formatStoryList(list);
    EXPECT_EQ(parseStoryList(saved), list) << saved.toHex(' ').toStdString();
}

} // namespace tolve
