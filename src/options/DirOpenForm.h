#pragma once

#include "shell/toolkit/ControlSpec.h"

// The directory chooser fmDirOpen as laid out, in twips.
FormSpec DirOpenForm();
