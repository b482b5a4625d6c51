#pragma once

#include "ui/ControlRow.h"

#include <cstddef>

// The rows of the directory chooser's table, in table order.
enum class DirectoryChooserRow : std::size_t {
    FolderLabel,
    FolderText,
    OkButton,
    CancelButton,
    DriveLabel,
    DriveList,
    FolderTree,
    FolderListing,
};

// The directory chooser (form fmDirOpen) as laid out, in twips.
FormTable DirectoryChooserTable();
