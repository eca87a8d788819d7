#pragma once
// The post-processor control file of a run, as the new-model builder writes it.
#include <string>

namespace tez::testing {

// vesk.npt's plot-file label and the run name behind its 8-character waterbody label.
inline std::string VeskFile(const std::string& runName) {
  return "VESK CONTROL FILE\r\n\r\nVESK OUTPUT\r\nOUTPUT        ON\r\n\r\nVESK PLOT  START    DAYS   HOURS\r\n"
         "           90.5       0       6\r\n\r\n"
         "VESK PLOT FILE.........................VESKFN...................................\r\n"
         "Wb 1    " + runName + "\r\n\r\nTISSIN       OFF\r\n";
}

}  // namespace tez::testing
