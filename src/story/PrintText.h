#pragma once

#include <QString>

struct PagePass;

// Prints one text at the text cursor. line is the line as read: when it ends
// with ";" the text's last character is dropped and the next text continues
// on the same line.
void PrintText(PagePass& pass, const QString& text, const QString& line);
