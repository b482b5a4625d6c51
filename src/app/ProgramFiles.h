#pragma once

#include <QString>

namespace tolve {

// Where the viewer finds itself and the files named after it.
struct ProgramFiles final {
    // The executable's folder, ending in a separator.
    QString folder;
    // The executable's name without its extension.
    QString name;
    // Where a start file named without a folder is looked for, ending in a
    // separator: the program folder, or the data folder of an installed copy.
    QString startFolder;
    QString iniPath;
    QString listPath;
};

// The name of the file the install step leaves beside the installed
// programs; its one line is the data folder (the demo story, its pictures),
// relative to the programs.
inline constexpr char InstalledMarkerName[] = "installed";

// A copy run from its build or unpacked folder keeps the settings file and
// the story list next to the executable, named after it; where that folder
// cannot be written and a file is not there already, that file lives in
// configFolder instead, so that saving the settings still works. An
// installed copy (one with the install step's marker beside it) keeps both
// in configFolder whoever runs it: one user writing into the shared program
// folder, root included, would change every other user's settings and leave
// a file behind that removing the package does not remove.
ProgramFiles locateProgramFiles(const QString& executablePath, const QString& configFolder);

// The rule for one file of a copy that is not installed, with the folder's
// writability given.
QString programFilePath(const QString& programFolder, const QString& fileName, const QString& configFolder,
    bool programFolderWritable);

// The running executable's real path as the system names it, every byte
// kept (in the form of NativePath.h): a copy unpacked into a folder named in
// code page 932 bytes must still find the files beside it.
QString runningExecutablePath();

// The user's configuration folder for the viewer.
QString userConfigFolder();

} // namespace tolve
