#pragma once
// "Stations in File": the station list of one all-station monthly archive.
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace wendlor {

class frmCreateStationFile {
 public:
  // Escape closes the window.
  frmCreateStationFile();
  // Replaces the list by the archive's stations and shows the window without blocking.
  void ShowStations(const std::string& stationFile, const std::vector<std::string>& rows);

  forms::Form form{"frmCreateStationFile"};
  forms::ListBox lstStations;

 private:
  // The list's tab stops in pixels: the fields of the rows laid out in columns.
  std::vector<double> ColumnStops(const std::vector<std::string>& rows) const;
};

}  // namespace wendlor
