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

// The user's configuration folder for the viewer.
QString UserConfigFolder();
