// tolve-check: reads stories as the viewer does and reports what a reader
// would see wrongly, before a reader does.
#include "CheckOptions.h"
#include "FindingOutput.h"

#include "base/FileCaches.h"
#include "base/NativePath.h"
#include "base/QuietToolkit.h"
#include "cli/ProgramVersion.h"
#include "lint/StoryCheck.h"

#include <QGuiApplication>
#include <cstdio>

namespace tolve {

namespace {

// 0 nothing found, 1 findings, 2 a story could not be read.
int checkStories(const CheckOptions& options)
{
    FindingOutput output(stdout, options.json);
    FileCaches fileCaches;
    bool anyFinding = false;
    bool anyUnreadable = false;
    for (const QString& story : options.stories) {
        // A name given by its code page 932 bytes is shown as its text.
        const QString shown = readablePath(story);
        const auto write = [&](const Finding& finding) {
            if (finding.level != FindingLevel::Note)
                anyFinding = true;
            output.writeFinding(shown, finding);
        };
        const std::optional<StorySummary> summary = checkStory(story, write, &fileCaches);
        if (!summary) {
            std::fflush(stdout);
            std::fprintf(stderr, "tolve-check: cannot read %s\n", qUtf8Printable(shown));
            anyUnreadable = true;
            continue;
        }
        output.writeSummary(shown, *summary);
    }
    std::fflush(stdout);
    if (anyUnreadable)
        return 2;
    return anyFinding ? 1 : 0;
}

} // namespace

} // namespace tolve

using namespace tolve;

int main(int argc, char** argv)
{
    silenceRuntimeFolderWarnings();
    // Picture formats come from Qt's plugins, which need an application, and
    // pages are measured in the viewer's fonts, which need a Gui one; no
    // display is needed for either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const CheckOptions options = parseCheckOptions(nativeArguments(argc, argv));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qUtf8Printable(options.error), qUtf8Printable(checkUsage()));
        return 2;
    }
    if (options.help) {
        std::fputs(qUtf8Printable(checkUsage()), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(qUtf8Printable(versionLine(QStringLiteral("tolve-check"))), stdout);
        return 0;
    }
    return checkStories(options);
}
