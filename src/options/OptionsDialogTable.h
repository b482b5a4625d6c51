#pragma once

#include "ui/ControlRow.h"

#include <cstddef>

// The rows of the options dialog's table, in table order.
enum class OptionsDialogRow : std::size_t {
    DataDirectoryLabel,
    DataDirectoryText,
    DataDirectoryBrowse,
    StartFileLabel,
    StartFileText,
    StartFileBrowse,
    StartFromMenuCheck,
    FontLabel,
    FontList,
    FontSizeText,
    FrameWidthLabel,
    FrameWidthText,
    CenterCheck,
    FrameHeightLabel,
    FrameHeightText,
    Color256Check,
    OkButton,
    CancelButton,
    PageSoundCheck,
};

// The options dialog (form fmOption) as laid out, in twips.
FormTable OptionsDialogTable();
