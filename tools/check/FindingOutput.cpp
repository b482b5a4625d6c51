/*
 * Formats findings and story summaries as plain text or JSON and writes them to the stream given
 * at construction. Both public methods choose the form by m_json and end in writeLine, which adds
 * the line break. The stream is neither flushed nor closed here, so a caller that mixes it with
 * another stream must flush it first.
 */
#include "FindingOutput.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tolve {

namespace {

QString summaryText(const StorySummary& summary)
{
    return QStringLiteral("%1, %2 page(s), %3 page turn(s) in 256-colour mode")
        .arg(encodingName(summary.encoding))
        .arg(summary.pages)
        .arg(summary.pageTurns256);
}

QString jsonLine(const QJsonObject& object)
{
    // The compact form has no line breaks, and those inside strings are escaped, which keeps each
    // object on one line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

void FindingOutput::writeFinding(const QString& file, const Finding& finding)
{
    if (!m_json) {
        writeLine(QStringLiteral("%1:%2: %3: %4")
                      .arg(file)
                      .arg(finding.line)
                      .arg(levelName(finding.level), finding.message));
        return;
    }
    writeLine(jsonLine(QJsonObject {
        { QStringLiteral("file"), file },
        { QStringLiteral("line"), finding.line },
        { QStringLiteral("level"), levelName(finding.level).toString() },
        { QStringLiteral("code"), finding.code },
        { QStringLiteral("message"), finding.message },
    }));
}

void FindingOutput::writeSummary(const QString& file, const StorySummary& summary)
{
    if (!m_json) {
        // Both texts go into one arg() call, so a "%2" within the file name is not taken for a
        // placeholder.
        writeLine(QStringLiteral("%1: note: %2").arg(file, summaryText(summary)));
        return;
    }
    writeLine(jsonLine(QJsonObject {
        { QStringLiteral("file"), file },
        { QStringLiteral("line"), 0 },
        { QStringLiteral("level"), QStringLiteral("note") },
        { QStringLiteral("code"), QStringLiteral("summary") },
        { QStringLiteral("message"), summaryText(summary) },
        { QStringLiteral("encoding"), summary.encoding == TextEncoding::Utf8 ? QStringLiteral("utf-8") : QStringLiteral("cp932") },
        { QStringLiteral("lines"), summary.lines },
        { QStringLiteral("pages"), summary.pages },
        { QStringLiteral("pageTurns256"), summary.pageTurns256 },
    }));
}

void FindingOutput::writeLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Written by byte count, so the text needs no terminator.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_stream);
    std::fputc('\n', m_stream);
}

} // namespace tolve
