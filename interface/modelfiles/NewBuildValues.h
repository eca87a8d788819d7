#pragma once
// What the New Build window leaves for the writers of a new model: the Build File header values
// its load reads, and its fields with the defaults the load sets. The fields stay texts, as typed:
// several cards place them without turning them into numbers.
#include <array>
#include <string>

#include "interface/modelfiles/ModelDescription.h"

namespace tez {

// The 27 constituents whose initial concentrations the window asks for, in the order of its
// boxes txtIC(0) to txtIC(26).
inline constexpr int kFormConstituents = 27;

struct NewBuildFields {
  std::string txtRunName;
  std::string txtJDayStart = "90";
  std::string txtJDayEnd = "120";
  std::string txtYr = "1980";
  std::string txtICTemp = "10.0";
  std::string txtTSed = "14.0";
  std::string txtSOD = "0.5";
  // TDS, TRACER, AGE, COL1, COL2, ISS1, ISS2, ISS3, PO4, NH4, NOx, DSi, PSi, TFe, LDOM, RDOM, LPOM,
  // RPOM, CBOD1, CBOD2, CBOD3, ALG1, ALG2, ALG3, DO, TIC, ALK.
  std::array<std::string, kFormConstituents> txtIC = {
      "200.0", "1000.0", "0.0", "1.0", "1.0", "5.0", "3.5", "4.5", "0.1", "0.1", "0.1", "5.0", "1.0", "1.0",
      "1.0",   "1.0",    "2.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "8.0", "3.5", "80."};
  std::string txtIntakeCLElev;  // filled by the build from branch 1's outlet, not by the load
};

struct NewBuildValues {
  BuildFileHeader header;
  NewBuildFields form;
};

}  // namespace tez
