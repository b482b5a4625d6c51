#include "RenderOptions.h"

namespace {

bool ParseSize(const QString& text, int& width, int& height)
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

bool ParsePositive(const QString& text, int& value, int maximum)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value > 0 && value <= maximum;
}

bool ParseTurnList(const QString& text, QList<int>& turns)
{
    for (const QString& part : text.split(u',')) {
        int turn = 0;
        if (!ParsePositive(part, turn, 1000000))
            return false;
        turns.append(turn);
    }
    return true;
}

} // namespace

QString RenderUsage()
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
        "  --memory-report N,...  print the resident memory after these turns on standard error\n");
}

RenderOptions ParseRenderOptions(const QStringList& arguments)
{
    RenderOptions options;
    const auto fail = [&options](const QString& message) {
        options.error = message;
        return options;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool takesValue = argument == u"--out" || argument == u"--turns" || argument == u"--size"
            || argument == u"--screen" || argument == u"--dpi" || argument == u"--depth" || argument == u"--ini"
            || argument == u"--memory-report";
        if (takesValue && i + 1 >= arguments.size())
            return fail(QStringLiteral("tolve-render: %1 needs a value").arg(argument));
        const QString value = takesValue ? arguments[i + 1] : QString();
        if (takesValue)
            ++i;
        if (argument == u"--out") {
            options.outDir = value;
        } else if (argument == u"--turns") {
            if (!ParsePositive(value, options.turns, 1000000))
                return fail(QStringLiteral("tolve-render: bad --turns value: %1").arg(value));
        } else if (argument == u"--size") {
            if (!ParseSize(value, options.width, options.height))
                return fail(QStringLiteral("tolve-render: bad --size value: %1").arg(value));
        } else if (argument == u"--screen") {
            if (!ParseSize(value, options.screenWidth, options.screenHeight))
                return fail(QStringLiteral("tolve-render: bad --screen value: %1").arg(value));
        } else if (argument == u"--dpi") {
            if (!ParsePositive(value, options.dpi, 10000))
                return fail(QStringLiteral("tolve-render: bad --dpi value: %1").arg(value));
        } else if (argument == u"--depth") {
            if (!ParsePositive(value, options.depth, 64))
                return fail(QStringLiteral("tolve-render: bad --depth value: %1").arg(value));
        } else if (argument == u"--ini") {
            options.ini = value;
        } else if (argument == u"--memory-report") {
            if (!ParseTurnList(value, options.memoryReportTurns))
                return fail(QStringLiteral("tolve-render: bad --memory-report value: %1").arg(value));
        } else if (argument == u"--trace") {
            options.trace = true;
        } else if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument.startsWith(u"--")) {
            return fail(QStringLiteral("tolve-render: unknown option %1").arg(argument));
        } else if (options.story.isEmpty()) {
            options.story = argument;
        } else {
            return fail(QStringLiteral("tolve-render: more than one story given"));
        }
    }
    if (options.story.isEmpty() && !options.help)
        return fail(QStringLiteral("tolve-render: no story given"));
    return options;
}
