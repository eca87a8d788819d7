#include "metdata/app/frmCreateStationFile.h"

namespace wendlor {

frmCreateStationFile::frmCreateStationFile() : lstStations(form) {
  form.SetCaption("Stations in File");
  form.SetWidth(12000);
  form.SetHeight(6000);
  lstStations.Move(120, 120, 11600, 5300);
}

void frmCreateStationFile::ShowStations(const std::string& stationFile, const std::vector<std::string>& rows) {
  // A second archive's list replaces the first one's.
  lstStations.Clear();
  for (const std::string& row : rows) lstStations.AddItem(row);
  form.SetCaption("Stations in File:  " + stationFile);
  form.Show();
}

}  // namespace wendlor
