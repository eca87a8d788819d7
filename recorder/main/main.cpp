// Reelsp2: the screen recorder.
#include <string>
#include <vector>

#include "recorder/app/CReelspanApp.h"
#include "recorder/app/ProcessSetup.h"

int main(int argc, char** argv) {
  reelsp2::PrepareProcess();
  return reelsp2::InitInstance(std::vector<std::string>(argv, argv + argc));
}
