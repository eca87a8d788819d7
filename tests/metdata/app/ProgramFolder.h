#pragma once
// A program folder with the fixture catalogues (and, for the research edition, the country
// time-zone file) and a model folder with the three-waterbody control file.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/metdata/finder/TempFolder.h"

namespace wendlor {

inline const std::filesystem::path kFinderData = SOURCE_ROOT "/tests/metdata/finder/data";

class ProgramFolder {
 public:
  explicit ProgramFolder(bool withCatalogues = true) {
    namespace fs = std::filesystem;
    if (withCatalogues)
      for (const auto& entry : fs::directory_iterator(kFinderData / "catalogues"))
        fs::copy_file(entry.path(), fs::path(program.Path()) / entry.path().filename());
    std::vector<std::string> zones(246, std::string("Norway") + std::string(39, ' ') + "GMT+01:00   same");
    program.Write("countries.timezones.txt", zones);
    fs::create_directory(model.File("my lake"));
    for (const auto& entry : fs::directory_iterator(kFinderData / "model"))
      fs::copy_file(entry.path(), fs::path(model.File("my lake")) / entry.path().filename());
  }
  std::string ControlFile() const { return model.File("my lake/w2_con.npt"); }
  TempFolder program, model;
};

}  // namespace wendlor
