#pragma once
// What the recorder sets for its whole process before anything else runs.

namespace reelsp2 {

// A fatal signal leaves its crash file in the data folder ($XDG_DATA_HOME/Reelsp2); numbers are
// read and written without the locale; a file-size limit makes the AVI writer's write fail
// instead of killing the process, so that the recording is still finished.
void PrepareProcess();

}  // namespace reelsp2
