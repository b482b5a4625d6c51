#pragma once

#include "ui/ControlRow.h"

// The directory chooser fmDirOpen as laid out, in twips.
FormTable DirOpenForm();
