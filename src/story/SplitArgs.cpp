/*
 * Cuts a command line into its argument slots; a line without "=" leaves them all empty.
 */
#include "story/SplitArgs.h"

void SplitArgs(QStringView line, ArgSlots& args)
{
    for (QString& slot : args)
        slot.clear();
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return;
    const QStringView arguments = line.sliced(equals + 1);
    std::size_t index = 0;
    for (const QStringView piece : arguments.tokenize(u',')) {
        if (index >= args.size())
            break;
        // Only blanks count as padding, as they did for the script's authors.
        qsizetype start = 0;
        qsizetype end = piece.size();
        while (start < end && (piece[start] == u' ' || piece[start] == u'\t'))
            ++start;
        while (end > start && (piece[end - 1] == u' ' || piece[end - 1] == u'\t'))
            --end;
        // An empty piece still takes a slot, so later arguments keep their places: "pic=a.bmp,,
        // 50" gives "A.BMP", "" and "50".
        args[index++] = piece.sliced(start, end - start).toString().toUpper();
    }
}
