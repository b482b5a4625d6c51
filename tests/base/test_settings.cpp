/*
 * Checks how settings are read from an ini-style profile file and written back, down to the exact
 * bytes. Every test works in its own temporary folder, so no settings file carries over from one
 * test to another. The usual path is raw bytes written to disk, read through loaded(), perhaps
 * changed, saved with saveSettings(), then compared as fields or as file bytes. Many expectations
 * rest on the defaults that loaded() gives on its 1024 by 768 screen, and savedSection() spells
 * those same defaults out. The later tests cover bytes that belong to no character in the file's
 * encoding, which must come through a load and a save unchanged.
 */
#include "base/NativePath.h"
#include "base/Paths.h"
#include "base/ProfileFile.h"
#include "base/Settings.h"
#include "base/TextEncoding.h"
#include "SizedScreen.h"

#include "FileBytes.h"
#include "RawNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace tolve {

namespace {

// The default screen is larger than the default 640 by 480 frame, so the frame is not cut down
// unless a test passes a smaller screen.
Settings loaded(const QString& iniPath, const Screen& screen = SizedScreen(1024, 768, 96))
{
    return loadSettings(iniPath, screen, "tolve");
}

} // namespace

TEST(Settings, DefaultsWithoutAFile)
{
    QTemporaryDir dir;
    const Settings state = loaded(dir.filePath("tolve.ini"));
    EXPECT_EQ(state.frame.width(), 640);
    EXPECT_EQ(state.frame.height(), 480);
    EXPECT_FALSE(state.centered);
    EXPECT_FALSE(state.color256);
    EXPECT_FALSE(state.pageSound);
    EXPECT_EQ(state.fontName, u"標準ゴシック");
    EXPECT_EQ(state.fontSize, 16);
    EXPECT_EQ(state.startFile, u"tolve.tlv");

    // The default frame never exceeds the screen: 640 by 480 becomes 320 by 200 here.
    const Settings small = loaded(dir.filePath("tolve.ini"), SizedScreen(320, 200, 96));
    EXPECT_EQ(small.frame.width(), 320);
    EXPECT_EQ(small.frame.height(), 200);
}

TEST(Settings, ValuesAsWrittenByHand)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    const QByteArray longName(300, 'n');
    // Section and key names match in any case, so [tolve] and framex count, while the FRAMEX=1
    // under [other] must not. Spaces around the equals sign are dropped. Numbers are read as far
    // as they go: "-12abc" gives -12 and "12.5pt" gives 12.5. CENTER=7 is true because it is not
    // zero, and PAGESOUND=x is false because it holds no number.
    writeBytes(ini,
        "[other]\r\nFRAMEX=1\r\n[tolve]\r\nframex = 800\r\nFRAMEY=-12abc\r\nCENTER=7\r\nFONTSIZE=12.5pt\r\n"
        "FONTNAME="
            + encodeText(u"ＭＳ 明朝", TextEncoding::Cp932) + "\r\nTOLVEFILE=" + longName + "\r\nPAGESOUND=x\r\n");
    const Settings state = loaded(ini);
    EXPECT_EQ(state.frame.width(), 800);
    // A negative size from the file is passed on as it is, neither replaced by the default nor
    // raised to zero.
    EXPECT_EQ(state.frame.height(), -12);
    EXPECT_TRUE(state.centered);
    EXPECT_FALSE(state.pageSound);
    EXPECT_EQ(state.fontSize, 12.5f);
    EXPECT_EQ(state.fontName, u"ＭＳ 明朝");
    // Text values are cut to 254 bytes, so 254 of the 300 letters remain.
    EXPECT_EQ(state.startFile, QString(254, 'n'));

    // A key that is present but holds no number reads as 0, not as the default 16. A width too
    // large for 16 bits stops at 32767, which also shows that the screen limits only the default
    // frame, not a width from the file.
    writeBytes(ini, "[TOLVE]\r\nFONTSIZE=abc\r\nFRAMEX=99999999\r\n");
    const Settings odd = loaded(ini);
    EXPECT_EQ(odd.fontSize, 0);
    EXPECT_EQ(odd.frame.width(), INT16_MAX);
}

TEST(Settings, LongJapaneseValuesAreCutAtACharacterBoundary)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    // 127 two-byte characters and one more byte: 255 bytes in all.
    const QString name = QString(127, u'物') + QStringLiteral("a");
    // The leading "x" shifts the two-byte characters by one, so the 127th takes bytes 254 and 255
    // and the 254-byte limit falls between its halves. It has to go whole, which leaves "x" and
    // 126 characters, 253 bytes.
    writeBytes(ini, "[TOLVE]\r\nTOLVEFILE=" + encodeText(QStringLiteral("x") + name, TextEncoding::Cp932) + "\r\n");
    const QString read = loaded(ini).startFile;
    EXPECT_EQ(read, QStringLiteral("x") + QString(126, u'物'));
}

TEST(Settings, SaveCreatesTheSectionInOrderAndLaterSavesKeepEverythingElse)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    Settings state = loaded(ini);
    ASSERT_TRUE(saveSettings(state, ini));
    EXPECT_EQ(readBytes(ini),
        QByteArray("[TOLVE]\r\nFRAMEX=640\r\nFRAMEY=480\r\nCENTER=0\r\nCOLOR256=0\r\nPAGESOUND=0\r\nFONTNAME=")
            + encodeText(u"標準ゴシック", TextEncoding::Cp932) + "\r\nFONTSIZE=16\r\nTOLVEFILE=tolve.tlv\r\n");

    // The section here has a lower-case header, one known key, one unknown key and a blank line
    // before the next section. The known key is replaced where it stands and respelled in
    // capitals, the unknown one stays, and the missing keys go in after it but before the blank
    // line. The last line has no line end and must not gain one.
    writeBytes(ini, "; mine\r\n[Other]\r\nkeep=\x82\xa0\r\n[tolve]\r\nframex=1\r\nEXTRA=1\r\n\r\n[Last]\r\nz=1");
    state.frame.setWidth(800);
    state.fontSize = 12.5f;
    ASSERT_TRUE(saveSettings(state, ini));
    const QByteArray saved = readBytes(ini);
    EXPECT_TRUE(saved.startsWith("; mine\r\n[Other]\r\nkeep=\x82\xa0\r\n[tolve]\r\nFRAMEX=800\r\nEXTRA=1\r\nFRAMEY=480\r\n"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains("FONTSIZE=12.5\r\nTOLVEFILE=tolve.tlv\r\n\r\n[Last]\r\nz=1"));
    EXPECT_EQ(loaded(ini).frame.width(), 800);
}

// Every key with a value other than its default, one key at a time and all
// at once: a value written under another's key reads back as that one's.
TEST(Settings, EveryValueIsSavedUnderItsOwnKey)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    const Settings defaults = loaded(ini);
    // Only fields changed here are covered, so a new setting needs its own entry, and its key in
    // the expected bytes below.
    const std::function<void(Settings&)> changes[] = {
        [](Settings& state) { state.frame.setWidth(800); },
        [](Settings& state) { state.frame.setHeight(600); },
        [](Settings& state) { state.centered = true; },
        [](Settings& state) { state.color256 = true; },
        [](Settings& state) { state.pageSound = true; },
        [](Settings& state) { state.fontName = u"ＭＳ 明朝"_qs; },
        [](Settings& state) { state.fontSize = 12.5f; },
        [](Settings& state) { state.startFile = u"other.tlv"_qs; },
    };
    Settings all = defaults;
    for (qsizetype key = 0; key < qsizetype(std::size(changes)); ++key) {
        // Starting from the defaults each time isolates one key. The file can be reused because a
        // save writes every key, which puts the previous round's change back to its default.
        Settings state = defaults;
        changes[key](state);
        changes[key](all);
        // Guards the comparison below: if a change had no effect, or equality ignored the field,
        // the round trip would pass without testing anything.
        EXPECT_FALSE(state == defaults) << key;
        EXPECT_TRUE(saveSettings(state, ini)) << key;
        EXPECT_EQ(loaded(ini), state) << key;
    }
    ASSERT_TRUE(saveSettings(all, ini));
    EXPECT_EQ(readBytes(ini),
        QByteArray("[TOLVE]\r\nFRAMEX=800\r\nFRAMEY=600\r\nCENTER=1\r\nCOLOR256=1\r\nPAGESOUND=1\r\nFONTNAME=")
            + encodeText(u"ＭＳ 明朝", TextEncoding::Cp932) + "\r\nFONTSIZE=12.5\r\nTOLVEFILE=other.tlv\r\n");
    EXPECT_EQ(loaded(ini), all);
}

TEST(Settings, TextsCp932CannotHoldTurnTheFileIntoUtf8)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    Settings state = loaded(ini);
    // Code page 932 has no "é", and one such value decides the encoding of the whole file.
    state.startFile = u"/home/é/物語.tlv"_qs;
    ASSERT_TRUE(saveSettings(state, ini));
    EXPECT_EQ(detectEncoding(readBytes(ini)), TextEncoding::Utf8);
    EXPECT_EQ(loaded(ini).startFile, state.startFile);
    // The font name would fit code page 932, but it must be written as UTF-8 along with the rest
    // or it would read back garbled.
    EXPECT_EQ(loaded(ini).fontName, u"標準ゴシック");
}

TEST(Settings, AFailedSaveSaysSoAndLeavesTheFileWhole)
{
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder, so the save fails whatever rights the
    // user has.
    writeBytes(dir.filePath("file"), "x");
    const QString ini = dir.filePath("file/tolve.ini");
    Settings state = loaded(ini);
    EXPECT_FALSE(saveSettings(state, ini));
    EXPECT_EQ(readBytes(dir.filePath("file")), "x");
}

// The fuzz targets parse and format settings in memory; that must be what
// reading and saving the file does.
TEST(Settings, BytesInMemoryReadAndSaveAsTheFileDoes)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    const QString section = QString::fromUtf16(SettingsSection);
    // The contents mix lone CR and LF line ends, padded and quoted values, a byte-order mark and
    // an empty file.
    for (const QByteArray& content : { QByteArray("[TOLVE]\rFONTNAME= \x82\xa0 \n\n[Other]\r\nx=1"),
             QByteArray("\xEF\xBB\xBF[tolve]\nFONTNAME=\"\xC3\xA9\"\n"), QByteArray() }) {
        SCOPED_TRACE(content.toHex().constData());
        writeBytes(ini, content);
        ProfileFile fromFile(ini);
        ProfileFile fromBytes = ProfileFile::fromBytes(content);
        EXPECT_EQ(fromBytes.readString(section, "FONTNAME", "-"), fromFile.readString(section, "FONTNAME", "-"));
        // In code page 932 this text begins with the bytes C3 A9, which are also the UTF-8 form of
        // "é", so both profiles must settle on the same encoding to give equal bytes.
        for (ProfileFile* profile : { &fromFile, &fromBytes })
            profile->writeString(section, "TOLVEFILE", QString::fromUtf16(u"ﾃｩ.tlv"));
        EXPECT_TRUE(fromFile.save());
        EXPECT_EQ(fromBytes.savedBytes(), readBytes(ini)) << content.toHex().constData();
        // A profile made from bytes has no file behind it, so saving it reports failure.
        EXPECT_FALSE(fromBytes.save());
    }
}

namespace {

// The section as a save writes it, with the text values' bytes given.
QByteArray savedSection(const QByteArray& fontName, const QByteArray& startFile)
{
    // The numbers are the defaults, so this matches a save only when the settings were loaded
    // without other values for them.
    return "[TOLVE]\r\nFRAMEX=640\r\nFRAMEY=480\r\nCENTER=0\r\nCOLOR256=0\r\nPAGESOUND=0\r\nFONTNAME=" + fontName
        + "\r\nFONTSIZE=16\r\nTOLVEFILE=" + startFile + "\r\n";
}

// Settings files holding bytes no character of their encoding holds.
struct KeptBytesFile final {
    const char* name;
    QByteArray content;
    QString fontName;
    QString startFile;
};

// Each content already has the full section in saving order, so an unchanged save has nothing to
// add. In the first entry 0x81 could begin a two-byte character, but the line end after it cannot
// complete one, so the byte is kept alone and the line still ends there. In the last entry the
// mark decides for UTF-8 although stray bytes make the text invalid.
const KeptBytesFile KeptBytesFiles[] = {
    { "Cp932", "[Other]\r\nx=caf\xEA\r\n" + savedSection("\x81", "caf\xEA.tlv"), keptBytes({ 0x81 }),
        u"caf"_qs + keptBytes({ 0xEA }) + u".tlv"_qs },
    { "Cp932WithJapanese", savedSection("\x95\xa8\x80", "\xFF\x82\xA0"), u"物"_qs + keptBytes({ 0x80 }),
        keptBytes({ 0xFF }) + u"あ"_qs },
    // Not valid UTF-8 as a whole, so code page 932: "ﾃｩ" and a kept byte.
    { "Utf8WithoutMark", savedSection("x", "/home/\xC3\xA9\x81.tlv"), u"x"_qs, u"/home/ﾃｩ"_qs + keptBytes({ 0x81 }) + u".tlv"_qs },
    { "Utf8WithMark", "\xEF\xBB\xBF[Other]\r\nx=\xC3\xA9\x81\r\n" + savedSection("\xE6\x81\x8B\x81", "\xC3\xA9\xFF.tlv"),
        u"恋"_qs + keptBytes({ 0x81 }), u"é"_qs + keptBytes({ 0xFF }) + u".tlv"_qs },
};

// Printed by name, so that CTest's names stay the same from build to build.
void PrintTo(const KeptBytesFile& file, std::ostream* out)
{
    *out << file.name;
}

class SettingsKeptBytes : public testing::TestWithParam<KeptBytesFile> { };

} // namespace

TEST_P(SettingsKeptBytes, ReadAndSavedBackByteForByte)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    ASSERT_TRUE(writeBytes(ini, GetParam().content));
    const Settings state = loaded(ini);
    EXPECT_EQ(state.fontName, GetParam().fontName);
    EXPECT_EQ(state.startFile, GetParam().startFile);
    ASSERT_TRUE(saveSettings(state, ini));
    EXPECT_EQ(readBytes(ini), GetParam().content);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsKeptBytes, testing::ValuesIn(KeptBytesFiles),
    [](const testing::TestParamInfo<KeptBytesFile>& param) { return std::string(param.param.name); });

// A start file typed that code page 932 cannot hold turns the file into
// UTF-8; the kept bytes still go out as themselves, behind a byte-order mark
// that makes it read back as UTF-8.
TEST(Settings, KeptBytesSurviveATypedTextThatNeedsUtf8)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    ASSERT_TRUE(writeBytes(ini, "[Other]\r\nx=caf\xEA\r\n" + savedSection("\x81", "a.tlv")));
    Settings state = loaded(ini);
    state.startFile = u"/home/é/物語.tlv"_qs;
    ASSERT_TRUE(saveSettings(state, ini));
    // The stray 0xEA and 0x81 make the file invalid as UTF-8, so without the mark it would be
    // taken for code page 932 and the start file would read back as other text.
    EXPECT_EQ(readBytes(ini),
        "\xEF\xBB\xBF[Other]\r\nx=caf\xEA\r\n" + savedSection("\x81", u"/home/é/物語.tlv"_qs.toUtf8()));
    const Settings again = loaded(ini);
    EXPECT_EQ(again.fontName, keptBytes({ 0x81 }));
    EXPECT_EQ(again.startFile, state.startFile);
}

// A name that holds kept bytes opens the file with exactly those bytes, not
// one whose name reads alike.
TEST(Settings, AStartFileWithKeptBytesNamesTheFileWithThoseBytes)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // Declared after dir, so it is destroyed first, while the folder still exists.
    const RawNamesRemover remover(folder);
    // The names differ only in one undecodable byte. Shown with a replacement character both would
    // look the same, so only the kept byte can tell them apart.
    for (const char* name : { "/caf\xE9.tlv", "/caf\xEA.tlv" })
        ASSERT_TRUE(writeRawFile(folder + name, {}));
    const QString ini = dir.filePath("tolve.ini");
    ASSERT_TRUE(writeBytes(ini, "[TOLVE]\r\nTOLVEFILE=" + folder + "/caf\xEA.tlv\r\n"));
    EXPECT_EQ(nativePath(resolveExistingFile(loaded(ini).startFile)), folder + "/caf\xEA.tlv");
}

// Other sections keep their bytes, a last line without a line end included.
TEST(Settings, ASaveChangesOnlyItsOwnLines)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tolve.ini");
    const QByteArray defaultFont = encodeText(u"標準ゴシック", TextEncoding::Cp932);
    // The contents cover a last line without an end, bare LF ends with trailing blank lines, and a
    // header alone. The missing keys must go in before [Last], and the LF ends must not turn into
    // CRLF.
    for (const QByteArray& others : { QByteArray("[Last]\r\nz=1"), QByteArray("[Last]\nz=1\n\n"), QByteArray("[Last]") }) {
        SCOPED_TRACE(others.constData());
        EXPECT_TRUE(writeBytes(ini, "[TOLVE]\r\nFRAMEX=640\r\n" + others));
        EXPECT_TRUE(saveSettings(loaded(ini), ini));
        EXPECT_EQ(readBytes(ini), savedSection(defaultFont, "tolve.tlv") + others);
    }
}

} // namespace tolve
