#pragma once

#include "story/ScriptSyntax.h"

#include <QString>

struct PagePass;

// Carries out one command line of the kinds below; the args are split from
// line first where the command takes arguments.
void RunHiColor(PagePass& pass, const QString& line);
void RunFrame(PagePass& pass, const QString& line);
void RunDefFont(PagePass& pass, const QString& line);
void RunCls(PagePass& pass);
void RunColor(PagePass& pass, const QString& line);
void RunDoc(PagePass& pass, const QString& line);
void RunFont(PagePass& pass, const QString& line);
void RunSpace(PagePass& pass, const QString& line);

// Moves the text cursor for "loc=" (cells) and "vloc=" (pixels).
void PlaceCursor(PagePass& pass, float unitX, float unitY);
