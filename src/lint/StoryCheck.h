#pragma once

#include "base/TextEncoding.h"
#include "lint/CheckFinding.h"

#include <QString>
#include <optional>

namespace tolve {

class FileCaches;

// What a story amounts to when it is read as the viewer reads it.
struct StorySummary final {
    TextEncoding encoding = TextEncoding::Cp932;
    qint64 lines = 0;
    // Pages from the first up to the end mark or the end of the file, the
    // empty page after a final "//" included.
    qint64 pages = 0;
    // Page turns through the story in 256-colour mode: one per picture line
    // of a page, and one for a page without pictures.
    qint64 pageTurns256 = 0;
};

// Reads the story line by line, as the viewer does, and reports each line
// the viewer would show differently from what its author most likely meant;
// its pages are run as the viewer runs them, measured instead of painted.
// The story is streamed, never held whole. Nothing when it cannot be read.
// Given files, what looking at files learns is kept there for later stories.
std::optional<StorySummary> checkStory(const QString& storyPath, const FindingSink& report, FileCaches* files = nullptr);

// "Shift-JIS (code page 932)" or "UTF-8", for the summary.
QString encodingName(TextEncoding encoding);

} // namespace tolve
