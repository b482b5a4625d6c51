#pragma once

#include "ui/ControlRow.h"

namespace tolve {

// The roles of the directory chooser's rows.
enum class DirectoryChooserRole {
    FolderLabel,
    FolderText,
    OkButton,
    CancelButton,
    DriveLabel,
    DriveList,
    FolderTree,
};

// The directory chooser (form fmDirOpen) as laid out, in twips.
FormTable directoryChooserTable();

} // namespace tolve
