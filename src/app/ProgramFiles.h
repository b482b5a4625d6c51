#pragma once

#include <QString>

// Where the viewer finds itself and the files named after it.
struct ProgramFiles final {
    // The executable's folder, ending in a separator.
    QString folder;
    // The executable's name without its extension.
    QString name;
    QString iniPath;
    QString listPath;
};

// The settings file and the story list sit next to the executable, named
// after it. Where the executable's folder cannot be written (an installed
// copy) and a file is not there already, that file lives in configFolder
// instead, so that saving the settings still works.
ProgramFiles LocateProgramFiles(const QString& executablePath, const QString& configFolder);

// The rule for one file, with the folder's writability given.
QString ProgramFilePath(const QString& programFolder, const QString& fileName, const QString& configFolder,
    bool programFolderWritable);

// The running executable's real path as the system names it, every byte
// kept (in the form of NativePath.h): a copy unpacked into a folder named in
// code page 932 bytes must still find the files beside it.
QString RunningExecutablePath();

// The user's configuration folder for the viewer.
QString UserConfigFolder();
