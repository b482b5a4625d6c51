/*
 * Feeds a story to a headless viewer and reads back what it drew. The viewer traces into a memory
 * buffer, one JSON object per line; a turn empties the buffer, turns the page and parses the
 * lines, and the static filters pick from that list.
 */
#include "StoryHarness.h"

#include "base/TextEncoding.h"

namespace tolve {

namespace {

// Runs while the viewer member is initialised, which works because buffer and told are declared
// before it; the setup refers to both, so they must outlive the viewer.
HeadlessSetup tracedPage(
    QBuffer& buffer, QStringList& told, int colorDepth, int width, int height, const SessionCaches& caches = {})
{
    buffer.open(QIODevice::ReadWrite);
    HeadlessSetup setup;
    setup.width = width;
    setup.height = height;
    setup.colorDepth = colorDepth;
    setup.trace = &buffer;
    setup.tell = [&told](const QString& line) { told.append(line); };
    setup.caches = caches;
    return setup;
}

} // namespace

StoryHarness::StoryHarness(int colorDepth, int width, int height)
    : viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(width, height), QString(), tracedPage(buffer, told, colorDepth, width, height))
{
}

StoryHarness::StoryHarness(const SessionCaches& caches)
    : viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(640, 480), QString(), tracedPage(buffer, told, 32, 640, 480, caches))
{
}

void StoryHarness::setStory(const QStringList& lines)
{
    setStoryBytes(encodeText(lines.join(QStringLiteral("\r\n")), TextEncoding::Cp932));
}

QList<QJsonObject> StoryHarness::turn()
{
    // Drops whatever was traced before and rewinds, so that the next write lands at byte 0 and the
    // result holds this turn alone.
    buffer.buffer().clear();
    buffer.seek(0);
    viewer.turn();
    QList<QJsonObject> ops;
    for (const QByteArray& line : buffer.data().split('\n')) {
        // A trace ending in a newline splits into a last empty piece, which is no operation.
        if (!line.isEmpty())
            ops.append(QJsonDocument::fromJson(line).object());
    }
    return ops;
}

QList<QJsonObject> StoryHarness::ops(const QList<QJsonObject>& ops, const QString& kind)
{
    QList<QJsonObject> matching;
    for (const QJsonObject& op : ops) {
        if (op.value(u"op").toString() == kind)
            matching.append(op);
    }
    return matching;
}

QStringList StoryHarness::texts(const QList<QJsonObject>& recorded)
{
    QStringList texts;
    // The filter keeps the order of the trace, so the texts come in the order drawn.
    for (const QJsonObject& op : ops(recorded, QStringLiteral("text")))
        texts.append(op.value(u"text").toString());
    return texts;
}

} // namespace tolve
