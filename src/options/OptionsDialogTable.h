#pragma once

#include "ui/ControlRow.h"

namespace tolve {

// The roles of the options dialog's rows.
enum class OptionsRole {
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
FormTable optionsDialogTable();

} // namespace tolve
