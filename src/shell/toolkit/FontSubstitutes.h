#pragma once

// Old stories name the Japanese faces of Windows. Registers those names as
// substitutes for installed Japanese families so the text keeps its look.
// Safe to call more than once.
void RegisterFontSubstitutes();
