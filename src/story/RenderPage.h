#pragma once

class QString;
struct PagePass;

// Runs one line of a story's page: prints its text or carries out its
// command.
void RunPageLine(PagePass& pass, const QString& line);
