#pragma once
// "Stations in File": the station list of one all-station monthly archive.
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace wendlor {

class frmCreateStationFile {
 public:
  frmCreateStationFile();
  // Replaces the list by the archive's stations and shows the window without blocking.
  void ShowStations(const std::string& stationFile, const std::vector<std::string>& rows);

  forms::Form form{"frmCreateStationFile"};
  forms::ListBox lstStations;
};

}  // namespace wendlor
