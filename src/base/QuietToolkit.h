#pragma once

namespace tolve {

// Qt warns on standard error when the session has no runtime folder
// (XDG_RUNTIME_DIR unset, as under su, cron or a bare terminal), and the
// thumbnail, which keeps Qt from making one, would be told twice that it
// could not: nothing a reader caused or can act on, and a new user's first
// screen of output. Drops those warnings and passes every other message on
// as before. Call it first thing in main.
void silenceRuntimeFolderWarnings();

} // namespace tolve
