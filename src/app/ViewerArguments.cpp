/*
 * Turns the words after the program's name into a request, options and a story path. The words are
 * first matched as a whole against the two lone requests; otherwise one loop takes options from
 * the front and the rest is joined into the path. Reading stops at the first bad option, with its
 * message in the result and the path still empty.
 */
#include "app/ViewerArguments.h"

#include <algorithm>

namespace tolve {

namespace {

const QString PageOption = QStringLiteral("--page");
const QString WatchOption = QStringLiteral("--watch");

// A page turn from 1 to a million, written in decimal digits only.
bool readTurn(const QString& text, int& turn)
{
    // The empty check is needed because all_of holds for no characters; the digit check refuses
    // the signs and surrounding spaces that toInt accepts.
    bool ok = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    // Overflow clears ok; a refused number such as 1000001 still stays in turn, so callers must go
    // by the result.
    turn = ok ? text.toInt(&ok) : 0;
    return ok && turn >= 1 && turn <= 1000000;
}

} // namespace

ViewerRequest requestOf(const QStringList& arguments)
{
    // The whole list is compared, so --help followed by another word is read as a story path.
    if (arguments == QStringList { QStringLiteral("--help") })
        return ViewerRequest::PrintUsage;
    if (arguments == QStringList { QStringLiteral("--version") })
        return ViewerRequest::PrintVersion;
    return ViewerRequest::ShowStory;
}

QString viewerUsage()
{
    return QStringLiteral(
        "usage: tolve [STORY]\n"
        "       tolve -- STORY\n"
        "       tolve [--page N] [--watch] [--] [STORY]\n"
        "  shows STORY page by page; without it, the start file named in the settings,\n"
        "  or the menu when that is \"select\". Everything after the options is the\n"
        "  story's path, spaces included; name a story that begins with \"-\" as\n"
        "  ./-name or after --\n"
        "  --page N   open the story at page turn N (1 the first), as a reader who\n"
        "             turned to it sees it; a story of fewer turns opens at its last\n"
        "  --watch    follow the story while it is written: when it or a file the page\n"
        "             shows is saved, the page is drawn again at its turn in the new\n"
        "             story, and each page shown is named on standard error\n"
        "  --help     show this text (alone on the command line)\n"
        "  --version  print the version (alone on the command line)\n"
        "exit status: 0 the viewer was ended or left without a story, 1 the story could\n"
        "not be opened at start-up, 2 the command line could not be read\n");
}

QString commandTail(const QStringList& arguments)
{
    if (arguments.value(0) == u"--")
        return arguments.mid(1).join(u' ');
    return arguments.join(u' ');
}

ViewerArguments readViewerArguments(const QStringList& arguments)
{
    ViewerArguments read;
    read.request = requestOf(arguments);
    if (read.request != ViewerRequest::ShowStory)
        return read;
    qsizetype at = 0;
    for (; at < arguments.size(); ++at) {
        const QString& word = arguments[at];
        if (word == WatchOption) {
            read.watch = true;
            continue;
        }
        QString value;
        if (word == PageOption) {
            if (at + 1 == arguments.size()) {
                read.error = QStringLiteral("--page needs a value");
                return read;
            }
            // The next word is taken whatever it is: --page --watch fails as a bad value.
            value = arguments[++at];
        } else if (word.startsWith(PageOption + u'=')) {
            value = word.sliced(PageOption.size() + 1);
        } else {
            // The index stays on this word, so a leading -- reaches commandTail, which drops it.
            break;
        }
        if (!readTurn(value, read.page)) {
            read.error = QStringLiteral("bad --page value: %1").arg(value);
            return read;
        }
    }
    // For --watch --page 3 -- my story.tlv, at is 3 and the tail becomes my story.tlv; with
    // options alone the tail is empty.
    read.tail = commandTail(arguments.mid(at));
    return read;
}

} // namespace tolve
