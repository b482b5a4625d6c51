#include "story/ScriptSyntax.h"

#include "base/Numbers.h"

#include <array>

namespace {

struct Keyword final {
    LineKind kind;
    QStringView text;
    bool wholeLine;
};

// In the order the interpreter tests them; no line can match two.
constexpr std::array Keywords {
    Keyword { LineKind::HiColor, u"hicolor=", false },
    Keyword { LineKind::Frame, u"frame=", false },
    Keyword { LineKind::DefFont, u"deffont=", false },
    Keyword { LineKind::PageBreak, u"//", true },
    Keyword { LineKind::EndMark, u"///", true },
    Keyword { LineKind::Cls, u"cls", true },
    Keyword { LineKind::Color, u"color=", false },
    Keyword { LineKind::Pic, u"pic=", false },
    Keyword { LineKind::VPic, u"vpic=", false },
    Keyword { LineKind::BackPic, u"backpic=", false },
    Keyword { LineKind::Doc, u"doc=", false },
    Keyword { LineKind::Loc, u"loc=", false },
    Keyword { LineKind::VLoc, u"vloc=", false },
    Keyword { LineKind::ExplicitText, u"txt=", false },
    Keyword { LineKind::Font, u"font=", false },
    Keyword { LineKind::Space, u"space=", false },
};

constexpr auto KeywordTexts = [] {
    std::array<QStringView, Keywords.size()> texts {};
    for (std::size_t i = 0; i < Keywords.size(); ++i)
        texts[i] = Keywords[i].text;
    return texts;
}();

} // namespace

LineKind ClassifyLine(QStringView line)
{
    if (line.isEmpty())
        return LineKind::Empty;
    if (line.front() == u';')
        return LineKind::Comment;
    for (const Keyword& keyword : Keywords) {
        if (keyword.wholeLine ? line == keyword.text : line.startsWith(keyword.text))
            return keyword.kind;
    }
    return LineKind::Text;
}

QStringView KeywordOf(LineKind kind)
{
    for (const Keyword& keyword : Keywords) {
        if (keyword.kind == kind)
            return keyword.text;
    }
    return {};
}

std::span<const QStringView> AllKeywords()
{
    return KeywordTexts;
}

QStringView ExplicitTextOf(QStringView line)
{
    return line.sliced(KeywordOf(LineKind::ExplicitText).size());
}

Rgb ReadColor(QStringView argument)
{
    return ReadColorDigits(argument).value_or(0) & 0xFFFFFF;
}

std::optional<uint32_t> ReadColorDigits(QStringView argument)
{
    uint32_t value = 0;
    int digits = 0;
    for (const QChar c : argument) {
        const int digit = HexDigit(c);
        if (digit < 0 || digits == 8)
            break;
        value = (value << 4) | uint32_t(digit);
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}
