#pragma once

#include <QString>
#include <QStringList>

namespace tolve {

// What the words after the program's name ask for: "--help" or
// "--version" alone print the usage or the version; anything else names the
// story to show.
enum class ViewerRequest {
    ShowStory,
    PrintUsage,
    PrintVersion,
};
ViewerRequest requestOf(const QStringList& arguments);

// What "--help" prints.
QString viewerUsage();

// The whole command tail: Linux hands over the words already split, so they
// are joined again by single spaces and "tolve my story.tlv" opens the same
// file as tolve "my story.tlv". A leading "--" only marks the end of the
// options, so that "tolve -- --help" opens the story named "--help".
QString commandTail(const QStringList& arguments);

// The words after the program's name, read. Options come first: "--page N"
// (or "--page=N") and "--watch", in any order, each spelt exactly so; the
// first word that is neither, or a "--", ends them, and the rest is the
// command tail. "--help" and "--version" count only alone.
struct ViewerArguments final {
    ViewerRequest request = ViewerRequest::ShowStory;
    // The page turn the story opens at, 1 its first.
    int page = 1;
    // The story is followed as its author saves it.
    bool watch = false;
    QString tail;
    // Not empty: the words cannot be read, and this says why.
    QString error;
};
ViewerArguments readViewerArguments(const QStringList& arguments);

} // namespace tolve
