#pragma once

#include <QString>

namespace tolve {

// Why a save of the settings or the story list did not go through.
enum class SaveFailure {
    None,
    NoPath,
    NotAFile, // a folder, a device or the like is in the way
    DanglingLink, // the path is a link that points nowhere
    ReadOnly,
    NotReadWhole, // the file there could not be read whole, so it is kept
    TooLarge, // the new file would be larger than the viewer reads back
    NoFolder,
    FolderNotWritable,
    CreateFailed,
    NoRoom,
    WriteFailed,
    SyncFailed, // the disk did not take the written bytes
    CloseFailed,
    RenameFailed,
    // The new file is in place, but the disk did not confirm the folder
    // entry, so it may not outlast a power cut.
    FolderNotSynced,
};

// What a save gives back: true when the file on disk holds what was saved,
// else the reason, which the dialogs show.
struct SaveResult final {
    SaveFailure failure = SaveFailure::None;

    explicit operator bool() const { return failure == SaveFailure::None; }
};

// One sentence for the user, in the interface's language.
QString saveFailureText(SaveFailure failure);

} // namespace tolve
