#pragma once

#include "shell/toolkit/ControlRow.h"

// The options dialog fmOption as laid out, in twips.
FormTable OptionForm();
