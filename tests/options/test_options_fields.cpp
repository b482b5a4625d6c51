#include "OptionsTestSupport.h"
#include "options/OptionFields.h"
#include "base/ViewerState.h"

#include <gtest/gtest.h>


TEST(OptionsFields, ShowTheStateAsTheDialogOpens)
{
    const ViewerState state = SampleOptionsState();
    const OptionFields fields = FieldsFromState(state, { "DejaVu Sans", "IPAGothic" });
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

    ViewerState other = state;
    other.StartFile = "Select"; // letter case matters
    other.FontName = "ipagothic";
    other.FontSize = 16;
    const OptionFields otherFields = FieldsFromState(other, { "IPAGothic" });
    EXPECT_FALSE(otherFields.startFromMenu);
    EXPECT_FALSE(otherFields.fontSelected);
    EXPECT_EQ(otherFields.fontSize, "16");

    other.FontName.clear();
    EXPECT_FALSE(FieldsFromState(other, { "IPAGothic" }).fontSelected);
}

TEST(OptionsFields, OkReadsNumbersAndKeepsZeroes)
{
    struct Case {
        QString text;
        float fontSize;
        int16_t frame;
    };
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
        ViewerState state = SampleOptionsState();
        state.FrameX = 480;
        state.FrameY = 480;
        OptionFields fields = FieldsFromState(state, {});
        fields.fontSize = c.text;
        fields.frameX = c.text;
        fields.frameY = c.text;
        TakeOverFields(fields, state);
        EXPECT_EQ(state.FontSize, c.fontSize) << c.text.toStdString();
        EXPECT_EQ(state.FrameX, c.frame) << c.text.toStdString();
        EXPECT_EQ(state.FrameY, c.frame) << c.text.toStdString();
    }
}

TEST(OptionsFields, OkTakesTextsFlagsAndTheStartFileRule)
{
    ViewerState state = SampleOptionsState();
    OptionFields fields = FieldsFromState(state, {});
    fields.dataDirectory = "/typed/by/hand";
    fields.startFromMenu = true;
    fields.startFile = "other.tlv";
    fields.center = false;
    fields.color256 = true;
    fields.pageSound = false;
    TakeOverFields(fields, state);
    EXPECT_EQ(state.DataDir, "/typed/by/hand");
    EXPECT_EQ(state.StartFile, "select");
    EXPECT_EQ(state.FontName, "IPAGothic"); // nothing selected keeps it
    EXPECT_EQ(state.Center, 0);
    EXPECT_EQ(state.Color256, 1);
    EXPECT_EQ(state.PageSound, 0);

    fields.startFromMenu = false;
    fields.startFile.clear();
    fields.fontSelected = true;
    fields.fontName = "DejaVu Sans";
    TakeOverFields(fields, state);
    EXPECT_EQ(state.StartFile, "");
    EXPECT_EQ(state.FontName, "DejaVu Sans");
}

TEST(OptionsFields, ChosenDirectoriesEndInOneSeparator)
{
    EXPECT_EQ(DirectoryFromChooser("/home/reader"), "/home/reader/");
    EXPECT_EQ(DirectoryFromChooser("/home/reader/"), "/home/reader/");
    EXPECT_EQ(DirectoryFromChooser("/media/usb"), "/media/usb/");
    EXPECT_EQ(DirectoryFromChooser("/"), "/");
    EXPECT_EQ(DirectoryFromChooser(""), "/");
}

TEST(OptionsFields, AFontNameSelectsTheEntryOfTheFamilyItNames)
{
    const QStringList entries { "DejaVu Sans", "IPAGothic", "IPAMincho" };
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
        EXPECT_EQ(FontEntryIndex(entries, QString::fromUtf8(c.name), familyOf), c.entry);
    }
    ViewerState state = SampleOptionsState();
    state.FontName = "IPAゴシック";
    const OptionFields fields = FieldsFromState(state, entries, familyOf);
    EXPECT_TRUE(fields.fontSelected);
    EXPECT_EQ(fields.fontName, "IPAGothic") << "the entry shown";
}
