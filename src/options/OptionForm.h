#pragma once

#include "shell/toolkit/ControlSpec.h"

// The options dialog fmOption as laid out, in twips.
FormSpec OptionForm();
