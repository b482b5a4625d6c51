#pragma once

namespace tolve {

// A thumbnail is drawn by file managers, unasked, for every story a user
// browses to, so its run is bounded whatever the story holds: a deadline of
// CPU time and of wall time, and a cap on memory, past which the process
// ends with status 1 and leaves no file (no core dump either), and an
// environment in which Qt creates no folder of its own. To be called before
// the application object is made.
void boundThumbnailProcess();

// Seconds of CPU time a thumbnail may take, and of wall time, which only
// guards a run that waits on something that never comes.
inline constexpr int ThumbnailCpuSeconds = 5;
inline constexpr int ThumbnailWallSeconds = 30;
// The address space a thumbnail may map, fonts and Qt's libraries included;
// what it holds at once in memory stays below it.
inline constexpr long ThumbnailMebibytes = 288;

// Whether Qt's own worker threads can be relied on for image work: Qt waits
// for its pool's threads even when none could be started, so where they
// cannot, the thumbnail does that work itself. Found once, after the
// application object is made; the pool is then kept to one thread that
// lives for the run, so that no later image work needs a new thread.
bool imageThreadsWork();

} // namespace tolve
