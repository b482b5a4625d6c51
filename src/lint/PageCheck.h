#pragma once

#include "base/Settings.h"
#include "drawing/FixedScreen.h"
#include "drawing/LoadedPicture.h"
#include "lint/CheckFinding.h"
#include "lint/InstalledFonts.h"
#include "lint/MeasuringSurface.h"
#include "lint/MeasuringWindow.h"
#include "story/PagePass.h"
#include "story/RequestedWindow.h"
#include "story/ScriptSyntax.h"
#include "story/StorySession.h"

#include <QString>
#include <optional>

namespace tolve {

class FileCaches;
struct LineMarks;

// Runs a story's lines through the interpreter, page by page as a reader
// turns them, on a surface that measures instead of painting, in the
// window and base font the viewer starts with (the settings' defaults:
// 640 x 480 pixels at 96 DPI), and reports what the reader would see
// wrongly: text past the right edge or below the bottom, pictures off the
// page, cut-outs outside their picture, a back colour that wipes what the
// page drew, an empty page, a font drawn in another one.
class PageCheck final {
public:
    PageCheck(const QString& storyPath, FileCaches* files);
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

    // The next line of the story, of kind kind; a page break ends its page,
    // and so does a line that goes on past what a line may span, where the
    // viewer ends its page too.
    void run(LineKind kind, const QString& line, qint64 lineNumber, const FindingSink& report, bool endsPage = false);

private:
    struct PageSoFar final {
        qint64 number = 0;
        qint64 firstLine = 0;
        bool drew = false;
        bool cleared = false;
        // The first line that drew on the page since it was last cleared.
        qint64 drawnSince = 0;
    };

    void startPage(qint64 lineNumber);
    void endPage(LineKind kind, qint64 lineNumber, const FindingSink& report);
    void checkText(LineKind kind, const QString& line, const LineMarks& marks, qint64 lineNumber, const FindingSink& report);
    void checkPicture(LineKind kind, const LineMarks& marks, qint64 lineNumber, const FindingSink& report);
    void checkClear(const LineMarks& marks, qint64 lineNumber, const FindingSink& report);
    void checkFont(LineKind kind, const QString& line, qint64 lineNumber, const FindingSink& report);
    QString fontDescription() const;

    FixedScreen m_screen;
    Settings m_settings;
    MeasuringSurface m_page;
    MeasuringWindow m_window;
    LoadedPicture m_load;
    StorySession m_session;
    // What the page being checked runs with: made as a page turn makes it,
    // and handed back to the session when the page ends.
    struct Page final {
        Page(StorySession& session, MeasuringWindow& window, MeasuringSurface& surface, LoadedPicture& load,
            const Screen& screen);
        PageEnvironment environment;
        FileLocator files;
        RequestedWindow window;
        PagePass pass;
    };
    std::optional<Page> m_current;
    PageSoFar m_pageSoFar;
    InstalledFonts m_fonts;
};

} // namespace tolve
