#pragma once

#include "lint/CheckFinding.h"
#include "lint/StoryCheck.h"

#include <QString>
#include <cstdio>

namespace tolve {

// Writes findings and summaries either as FILE:LINE: LEVEL: MESSAGE lines or
// as one JSON object a line.
class FindingOutput final {
public:
    FindingOutput(std::FILE* stream, bool json)
        : m_stream(stream)
        , m_json(json)
    {
    }

    void writeFinding(const QString& file, const Finding& finding);
    void writeSummary(const QString& file, const StorySummary& summary);

private:
    void writeLine(const QString& text);

    std::FILE* m_stream;
    bool m_json;
};

} // namespace tolve
