/*
 * Turns the argument list into a RenderOptions, or into one whose error says why it cannot be
 * used. Qt's parser first splits options from positional arguments, then each value is converted
 * and range-checked, and last the positional arguments are taken as one story or, for a thumbnail,
 * as a story and an output file. The first failure ends the work, so a caller has to look at error
 * before it uses another field. Help and version are only recorded here; they excuse a missing
 * story but not a bad value.
 */
#include "RenderOptions.h"

#include "cli/ParseFailure.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tolve {

namespace {

// Takes "640x480" as 640 and 480. "640" and "1x2x3" fail on the number of parts, "x480" on its
// empty first part, and "640X480" because the split is case-sensitive. Width and height may
// already be overwritten when it returns false, so they mean something only on success.
bool parseSize(const QString& text, int& width, int& height)
{
    const QStringList parts = text.split(u'x');
    if (parts.size() != 2)
        return false;
    bool okWidth = false;
    bool okHeight = false;
    width = parts[0].toInt(&okWidth);
    height = parts[1].toInt(&okHeight);
    return okWidth && okHeight && width > 0 && height > 0;
}

// Accepts 1 up to and including maximum. Text that is no number, or too large for an int, sets
// value to 0 and fails; a number out of range is left in value, so the result has to be checked
// first.
bool parsePositive(const QString& text, int& value, int maximum)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value > 0 && value <= maximum;
}

// Appends to what turns already holds. "5,10" adds both; "5,,10" adds 5 and then fails on the
// empty part, leaving 5 in the list.
bool parseTurnList(const QString& text, QList<int>& turns)
{
    for (const QString& part : text.split(u',')) {
        int turn = 0;
        if (!parsePositive(part, turn, 1000000))
            return false;
        turns.append(turn);
    }
    return true;
}

// From a quarter to sixteen: what screens are scaled by, with room.
bool parseScale(const QString& text, double& scale)
{
    bool ok = false;
    scale = text.toDouble(&ok);
    // Both ends are allowed: 0.25 and 16 pass, 0.2 fails. A NaN fails too, since each comparison
    // with it is false.
    return ok && scale >= 0.25 && scale <= 16;
}

} // namespace

// The defaults and limits quoted here are plain text, not taken from RenderOptions or the parse
// functions, so a change there has to be repeated here.
QString renderUsage()
{
    return QStringLiteral(
        "usage: tolve-render [options] STORY\n"
        "  --out DIR      write DIR/turn-0001.png, turn-0002.png, ... one per page turn\n"
        "  --turns N      number of page turns (default: until the story is back at its first page)\n"
        "  --size WxH     the window's drawing area in pixels (default: from the settings)\n"
        "  --screen WxH   the screen in pixels (default 1024x768)\n"
        "  --dpi N        logical DPI (default 96)\n"
        "  --depth N      the display's bits per pixel (default 32)\n"
        "  --ini FILE     read the settings from FILE (default: built-in defaults)\n"
        "  --trace        print every drawing operation as a JSON line on standard output\n"
        "  --memory-report N,...  print the resident memory after these turns on standard error\n"
        "  --scale F      draw at F device pixels per pixel, as on a screen scaled by F (0.25 to 16,\n"
        "                 default 1): the PNGs are F times larger, the trace is the same\n"
        "  --thumbnail SIZE STORY OUT.png  draw only the first page, fitted into SIZE x SIZE pixels\n"
        "                 (never enlarged), into OUT.png, as a file manager's thumbnailer\n"
        "  --version      print the version\n"
        "  --page N       draw page turn N only, as a whole run draws it (the same pixels and trace\n"
        "                 lines); the turns before it run without drawing. A story of fewer turns\n"
        "                 draws its last one. With --out: the one file of that turn\n"
        "  With --out, the files written are named on standard error, and so are files of an\n"
        "  earlier, longer run (turn-*.png of higher numbers) left in DIR.\n");
}

namespace {

// The options with their value names; the usage above is what is printed.
struct RenderOptionSet final {
    // The empty second argument is Qt's description, unused because the usage text is written by
    // hand. The third, a value name, is what makes an option take a value; trace, help and version
    // have none and are plain switches.
    QCommandLineOption out { QStringLiteral("out"), QString(), QStringLiteral("DIR") };
    QCommandLineOption turns { QStringLiteral("turns"), QString(), QStringLiteral("N") };
    QCommandLineOption size { QStringLiteral("size"), QString(), QStringLiteral("WxH") };
    QCommandLineOption screen { QStringLiteral("screen"), QString(), QStringLiteral("WxH") };
    QCommandLineOption dpi { QStringLiteral("dpi"), QString(), QStringLiteral("N") };
    QCommandLineOption depth { QStringLiteral("depth"), QString(), QStringLiteral("N") };
    QCommandLineOption ini { QStringLiteral("ini"), QString(), QStringLiteral("FILE") };
    QCommandLineOption trace { QStringLiteral("trace") };
    QCommandLineOption memoryReport { QStringLiteral("memory-report"), QString(), QStringLiteral("N,...") };
    QCommandLineOption scale { QStringLiteral("scale"), QString(), QStringLiteral("F") };
    QCommandLineOption thumbnail { QStringLiteral("thumbnail"), QString(), QStringLiteral("SIZE") };
    QCommandLineOption help { QStringList { QStringLiteral("h"), QStringLiteral("help") } };
    QCommandLineOption version { QStringLiteral("version") };
    QCommandLineOption page { QStringLiteral("page"), QString(), QStringLiteral("N") };

    QList<QCommandLineOption> all() const
    {
        // An option added above has to be listed here as well, or the parser refuses it as
        // unknown.
        return { out, turns, size, screen, dpi, depth, ini, trace, memoryReport, scale, thumbnail, help, version, page };
    }
};

// Every value given is checked; the last one counts, and each list of
// turns adds to the ones before.
template <typename Parse>
bool parseEach(const QCommandLineParser& parser, const QCommandLineOption& option, QString& bad, Parse parse)
{
    // An option that was not given has no values, so parse is never called and the default in
    // RenderOptions stands. "--dpi 96 --dpi 120" ends with 120, while "--dpi 0 --dpi 120" fails at
    // the 0.
    for (const QString& value : parser.values(option)) {
        if (!parse(value)) {
            // The last name is the long one, so a message shows the option as the usage does.
            bad = QStringLiteral("bad --%1 value: %2").arg(option.names().constLast(), value);
            return false;
        }
    }
    return true;
}

// Why the values are not usable; empty when they are.
QString readValues(const QCommandLineParser& parser, const RenderOptionSet& set, RenderOptions& options)
{
    QString bad;
    options.outDir = parser.value(set.out);
    options.ini = parser.value(set.ini);
    options.trace = parser.isSet(set.trace);
    options.help = parser.isSet(set.help);
    options.version = parser.isSet(set.version);
    // The chain stops at the first bad option in this order, not in the order of the command line:
    // "--page 0 --turns 0" complains about --turns.
    const bool good = parseEach(parser, set.turns, bad, [&](const QString& value) { return parsePositive(value, options.turns, 1000000); })
        && parseEach(parser, set.size, bad, [&](const QString& value) { return parseSize(value, options.width, options.height); })
        && parseEach(parser, set.screen, bad, [&](const QString& value) { return parseSize(value, options.screenWidth, options.screenHeight); })
        && parseEach(parser, set.dpi, bad, [&](const QString& value) { return parsePositive(value, options.dpi, 10000); })
        && parseEach(parser, set.depth, bad, [&](const QString& value) { return parsePositive(value, options.depth, 64); })
        && parseEach(parser, set.memoryReport, bad, [&](const QString& value) { return parseTurnList(value, options.memoryReportTurns); })
        && parseEach(parser, set.scale, bad, [&](const QString& value) { return parseScale(value, options.scale); })
        && parseEach(parser, set.thumbnail, bad, [&](const QString& value) { return parsePositive(value, options.thumbnailSize, 1000000); })
        && parseEach(parser, set.page, bad, [&](const QString& value) { return parsePositive(value, options.page, 1000000); });
    return good ? QString() : bad;
}

// Why the thumbnail cannot be drawn as asked; empty when it can. A
// thumbnail takes the story and the file to write, and is one page that
// nothing else is done with.
QString readThumbnailFiles(const QCommandLineParser& parser, const RenderOptionSet& set, RenderOptions& options)
{
    // Size, screen, dpi, depth, ini and scale are not refused, as they still bear on how the one
    // page is drawn.
    for (const QCommandLineOption* other : { &set.out, &set.turns, &set.trace, &set.memoryReport, &set.page }) {
        if (parser.isSet(*other))
            return QStringLiteral("--thumbnail cannot be combined with --%1").arg(other->names().constLast());
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return QStringLiteral("--thumbnail needs STORY and OUT.png");
    options.story = files[0];
    options.thumbnailOut = files[1];
    return {};
}

} // namespace

RenderOptions parseRenderOptions(const QStringList& arguments)
{
    RenderOptions options;
    // Returns a copy of the options with error filled in; values read before the failure stay in
    // it.
    const auto fail = [&options](const QString& message) {
        options.error = QStringLiteral("tolve-render: ") + message;
        return options;
    };
    const RenderOptionSet set;
    QCommandLineParser parser;
    // Makes "-turns 3" mean "--turns 3"; by default Qt would read it as the short options t, u, r,
    // n and s.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(set.all());
    // Unlike process(), parse() neither prints nor exits, which leaves the wording and the exit
    // status to the caller. It takes the first argument as the program's name and skips it.
    if (!parser.parse(arguments))
        return fail(parseFailure(parser, set.all(), arguments));
    if (const QString bad = readValues(parser, set, options); !bad.isEmpty())
        return fail(bad);
    // Handled before the check for a single story, because a thumbnail's two positional arguments
    // would fail there.
    if (options.thumbnailSize > 0 && !options.help && !options.version) {
        if (const QString bad = readThumbnailFiles(parser, set, options); !bad.isEmpty())
            return fail(bad);
        return options;
    }
    if (parser.isSet(set.page) && parser.isSet(set.turns))
        return fail(QStringLiteral("--page cannot be combined with --turns"));
    const QStringList stories = parser.positionalArguments();
    if (stories.size() > 1)
        return fail(QStringLiteral("more than one story given"));
    // value(0) gives an empty string when no story was named, where indexing an empty list would
    // be an error.
    options.story = stories.value(0);
    if (options.story.isEmpty() && !options.help && !options.version)
        return fail(QStringLiteral("no story given"));
    return options;
}

} // namespace tolve
