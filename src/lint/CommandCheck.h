#pragma once

#include "lint/CheckFinding.h"
#include "story/ScriptSyntax.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace tolve {

class FileCaches;

// Checks the arguments of command lines the way the interpreter reads them:
// numbers that only read as 0, colours above FFFFFF, scales that draw
// nothing, arguments past the tenth, a ";" that ends up in the last argument,
// and file references that find no file, no picture, more than one file, or
// a file only through the fallback under the story folder; it notes files
// that lie outside the story folder, links followed. What it learns
// about a reference is kept, so a story that names one picture on every page
// touches the file system once for it.
class CommandCheck final {
public:
    // Folder listings go to files, when given, for the rest of its run.
    explicit CommandCheck(const QString& storyFolder, FileCaches* files = nullptr);

    void check(LineKind kind, const QString& line, qint64 lineNumber, const FindingSink& report);

private:
    struct Reference final {
        QString path;
        bool onlyUnderStoryFolder = false;
        // The entries one component could mean when case is ignored, when
        // there is more than one.
        QStringList caseVariants;
        // Where the file really lies when that is outside the story folder.
        QString outsideStoryFolder;
        // A name the story wrote that was found only as code page 932 bytes.
        QString codePageName;
    };

    const Reference& locate(const QString& argument);
    bool isPicture(const QString& path);
    void checkReference(LineKind kind, const QString& argument, qint64 lineNumber, const FindingSink& report);

    QString m_storyFolder;
    QString m_realStoryFolder;
    FileCaches* m_files = nullptr;
    QHash<QString, Reference> m_references;
    QHash<QString, bool> m_pictures;
};

} // namespace tolve
