#pragma once

#include <QString>

struct PagePass;

// Carries out one line of a page, whatever its kind.
void RunLine(PagePass& pass, const QString& line);
