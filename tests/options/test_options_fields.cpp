/*
 * Checks the conversion between stored options and the texts and flags of the options dialog.
 * fieldsFromOptions fills the fields from the options and a list of font names; optionsFromFields
 * takes the edited fields together with the previous settings, which supply whatever a field
 * leaves undecided. The tests run that round trip, then check the two helpers that finish a chosen
 * directory and find the list entry for a font name.
 */
#include "OptionsTestSupport.h"
#include "options/OptionFields.h"
#include "base/Settings.h"

#include <gtest/gtest.h>

namespace tolve {

TEST(OptionsFields, ShowTheStateAsTheDialogOpens)
{
    const Options state = sampleOptions();
    const OptionFields fields = fieldsFromOptions(state, { "DejaVu Sans", "IPAGothic" });
    EXPECT_EQ(fields.dataDirectory, "/home/reader/stories/");
    EXPECT_EQ(fields.startFile, "select");
    EXPECT_TRUE(fields.startFromMenu);
    EXPECT_TRUE(fields.fontSelected);
    EXPECT_EQ(fields.fontName, "IPAGothic");
    EXPECT_EQ(fields.fontSize, "10.5");
    EXPECT_EQ(fields.frameX, "640");
    EXPECT_EQ(fields.frameY, "480");
    EXPECT_TRUE(fields.center);
    EXPECT_FALSE(fields.color256);
    EXPECT_TRUE(fields.pageSound);

    Options other = state;
    other.settings.startFile = "Select"; // letter case matters
    // Without a family lookup the name has to match an entry exactly, so "ipagothic" does not
    // select "IPAGothic".
    other.settings.fontName = "ipagothic";
    other.settings.fontSize = 16;
    const OptionFields otherFields = fieldsFromOptions(other, { "IPAGothic" });
    EXPECT_FALSE(otherFields.startFromMenu);
    EXPECT_FALSE(otherFields.fontSelected);
    EXPECT_EQ(otherFields.fontSize, "16");

    other.settings.fontName.clear();
    EXPECT_FALSE(fieldsFromOptions(other, { "IPAGothic" }).fontSelected);
}

TEST(OptionsFields, OkReadsNumbersAndKeepsZeroes)
{
    struct Case {
        QString text;
        float fontSize;
        int16_t frame;
    };
    // Reading stops at the first character that is no part of the number, and blanks are skipped,
    // so "640px" and " 6 4 0" both give 640. Frame sizes round halves to the even neighbour (640.5
    // to 640, 641.5 to 642) and stop at 32767, the top of int16_t. Zero, empty or unreadable text
    // keeps the earlier value.
    const Case cases[] = {
        { "12.5", 12.5F, 12 },
        { "640.5", 640.5F, 640 },
        { "641.5", 641.5F, 642 },
        { "640px", 640, 640 },
        { " 6 4 0", 640, 640 },
        { "-5", -5, -5 },
        { "0", 10.5F, 480 },
        { "abc", 10.5F, 480 },
        { "", 10.5F, 480 },
        { "99999", 99999, 32767 },
    };
    for (const Case& c : cases) {
        Settings state = sampleOptionsSettings();
        // Both sides start at 480, so one expected number serves width and height, and a kept
        // value differs from a typed 640.
        state.frame.setWidth(480);
        state.frame.setHeight(480);
        OptionFields fields = fieldsFromOptions({ state, {} }, {});
        fields.fontSize = c.text;
        fields.frameX = c.text;
        fields.frameY = c.text;
        state = optionsFromFields(fields, state).settings;
        EXPECT_EQ(state.fontSize, c.fontSize) << c.text.toStdString();
        EXPECT_EQ(state.frame.width(), c.frame) << c.text.toStdString();
        EXPECT_EQ(state.frame.height(), c.frame) << c.text.toStdString();
    }
}

TEST(OptionsFields, OkTakesTextsFlagsAndTheStartFileRule)
{
    Options state = sampleOptions();
    OptionFields fields = fieldsFromOptions(state, {});
    fields.dataDirectory = "/typed/by/hand";
    // The menu flag wins over the typed file name: "select" is stored and "other.tlv" is dropped.
    fields.startFromMenu = true;
    fields.startFile = "other.tlv";
    fields.center = false;
    fields.color256 = true;
    fields.pageSound = false;
    state = optionsFromFields(fields, state.settings);
    EXPECT_EQ(state.dataFolder, "/typed/by/hand");
    EXPECT_EQ(state.settings.startFile, "select");
    EXPECT_EQ(state.settings.fontName, "IPAGothic"); // nothing selected keeps it
    EXPECT_FALSE(state.settings.centered);
    EXPECT_TRUE(state.settings.color256);
    EXPECT_FALSE(state.settings.pageSound);

    // With the flag off the text is taken as it stands, so an empty one replaces the "select"
    // stored by the first round.
    fields.startFromMenu = false;
    fields.startFile.clear();
    fields.fontSelected = true;
    fields.fontName = "DejaVu Sans";
    state = optionsFromFields(fields, state.settings);
    EXPECT_EQ(state.settings.startFile, "");
    EXPECT_EQ(state.settings.fontName, "DejaVu Sans");
}

TEST(OptionsFields, ChosenDirectoriesEndInOneSeparator)
{
    EXPECT_EQ(directoryFromChooser("/home/reader"), "/home/reader/");
    EXPECT_EQ(directoryFromChooser("/home/reader/"), "/home/reader/");
    EXPECT_EQ(directoryFromChooser("/media/usb"), "/media/usb/");
    // The root already ends in its separator and must not become "//".
    EXPECT_EQ(directoryFromChooser("/"), "/");
    EXPECT_EQ(directoryFromChooser(""), "/");
}

TEST(OptionsFields, AFontNameSelectsTheEntryOfTheFamilyItNames)
{
    const QStringList entries { "DejaVu Sans", "IPAGothic", "IPAMincho" };
    // Answers with an empty string for names it does not know, "IPAGothic" among them, so that
    // case can only be found by comparing with the entries directly.
    const FamilyOfName familyOf = [](const QString& name) {
        if (name == "IPAゴシック")
            return QStringLiteral("IPAGothic");
        if (name == "IPA明朝")
            return QStringLiteral("IPAMincho");
        return QString();
    };
    struct Case final {
        const char* name;
        int entry;
    };
    for (const Case& c : { Case { "IPAGothic", 1 }, Case { "IPAゴシック", 1 }, Case { "IPA明朝", 2 },
             Case { "ＭＳ ゴシック", -1 }, Case { "", -1 } }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fontEntryIndex(entries, QString::fromUtf8(c.name), familyOf), c.entry);
    }
    Settings state = sampleOptionsSettings();
    state.fontName = "IPAゴシック";
    const OptionFields fields = fieldsFromOptions({ state, {} }, entries, familyOf);
    EXPECT_TRUE(fields.fontSelected);
    // The field takes the spelling of the list entry, not the name held in the settings.
    EXPECT_EQ(fields.fontName, "IPAGothic") << "the entry shown";
}

} // namespace tolve
