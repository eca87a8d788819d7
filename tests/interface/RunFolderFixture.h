#pragma once
// A run folder as the model-run commands find it: a control file, a vesk.npt naming the run, plot
// files of earlier runs and the stand-in model program.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/interface/StubModel.h"
#include "tests/interface/VeskFile.h"
#include "tests/interface/TestFolder.h"

namespace tez::testing {

// Makes folder (inside root) a run folder of runName holding the plot files given and the stub
// model named w2_ms.exe with its steps; returns the model's path.
inline std::string MakeRunFolder(const TestFolder& root, const std::string& folder, const std::string& runName,
                                 const std::vector<std::string>& plotFiles, const std::string& steps = "") {
  std::filesystem::create_directories(root.File(folder));
  root.Write(folder + "/w2_con.npt", "W2 control file\r\n");
  root.Write(folder + "/vesk.npt", VeskFile(runName));
  for (const std::string& name : plotFiles) root.Write(folder + "/" + name, "plot");
  const std::string model = root.File(folder + "/w2_ms.exe");
  StubModel::Install(model, steps);
  return model;
}

}  // namespace tez::testing
