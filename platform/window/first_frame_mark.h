#pragma once
// KELVO_FIRST_FRAME_FD names an open file descriptor (a pipe a benchmark
// holds) that gets one byte when the first main-loop pass has ended and is
// then closed: a program timing the run from outside tells the start-up to
// the first frame apart from the quit after it.

namespace platform {

// Writes the mark once; later calls and runs without the setting do nothing.
void MarkFirstFrame();

}  // namespace platform
