#pragma once

#include "ui/ControlRow.h"

// The options dialog fmOption as laid out, in twips.
FormTable OptionForm();
