#pragma once
// What the recorder sets for its whole process before anything else runs.

namespace reelsp2 {

// Numbers are read and written without the locale; a file-size limit makes the AVI writer's
// write fail instead of killing the process, so that the recording is still finished.
void PrepareProcess();

}  // namespace reelsp2
