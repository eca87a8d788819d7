#include "recorder/app/ProcessSetup.h"

#include <clocale>
#include <csignal>

namespace reelsp2 {

void PrepareProcess() {
  std::setlocale(LC_NUMERIC, "C");
  // Under a file-size limit the kernel signals a write past it, and the signal's default ends the
  // process at the AVI writer's next reservation, leaving an empty file. Ignored, the write fails
  // like a full disk, which the writer handles by finishing the file at its last whole chunk.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace reelsp2
