#include "drawing/FontSubstitutes.h"
#include "drawing/PageFont.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tolve {

namespace {

struct LegacyName final {
    const char16_t* name;
    // The first of Qt's substitutes that is installed here.
    const char16_t* family;
};

// Both designs, the names as stories upper-case them, and a face that came
// with leading of its own.
constexpr LegacyName LegacyNames[] = {
    { u"ＭＳ ゴシック", u"IPAGothic" },
    { u"標準ゴシック", u"IPAGothic" },
    { u"MS GOTHIC", u"IPAGothic" },
    { u"メイリオ", u"IPAGothic" },
    { u"ＭＳ 明朝", u"IPAMincho" },
    { u"標準明朝", u"IPAMincho" },
    { u"ms pmincho", u"IPAMincho" },
};

QImage drawn(const QFont& font)
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 30), QStringLiteral("Abc トルヴェへようこそ。漢字"));
    return image;
}

class LegacyFontTest : public testing::TestWithParam<LegacyName> {
protected:
    void SetUp() override
    {
        if (!QFontDatabase::hasFamily(QString::fromUtf16(GetParam().family)))
            GTEST_SKIP() << "the family that stands for the face is not installed";
    }
};

} // namespace

// A legacy name is asked for in the installed family that stands for it, so
// Qt never searches fontconfig's fallbacks for a name it does not hold, and
// the page draws exactly as Qt's substitutes made it draw.
TEST_P(LegacyFontTest, IsAskedForInTheInstalledFamilyAndDrawsAsItsSubstitute)
{
    const QImage device(1, 1, QImage::Format_RGB32);
    PageFont page(device);
    page.setName(QString::fromUtf16(GetParam().name));
    EXPECT_EQ(page.font().families().size(), 1);
    EXPECT_EQ(page.font().family().compare(QString::fromUtf16(GetParam().family), Qt::CaseInsensitive), 0)
        << qPrintable(page.font().family());

    registerFontSubstitutes();
    QFont substituted(QString::fromUtf16(GetParam().name));
    substituted.setPointSizeF(page.points());
    substituted.setBold(true);
    EXPECT_TRUE(drawn(page.font()) == drawn(substituted));
}

INSTANTIATE_TEST_SUITE_P(Names, LegacyFontTest, testing::ValuesIn(LegacyNames));

TEST(LegacyFonts, OtherNamesAreAskedForAsTheyAre)
{
    EXPECT_EQ(familyFor(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(familyFor(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
}

} // namespace tolve
