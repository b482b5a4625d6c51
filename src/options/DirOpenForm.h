#pragma once

#include "shell/toolkit/ControlRow.h"

// The directory chooser fmDirOpen as laid out, in twips.
FormTable DirOpenForm();
