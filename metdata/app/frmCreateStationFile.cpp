#include "metdata/app/frmCreateStationFile.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "platform/forms/Screen.h"

namespace wendlor {

namespace {

constexpr int kKeyEscape = 27;
// Twips between the widest text of a column and the next column.
constexpr double kColumnGap = 240;

}  // namespace

frmCreateStationFile::frmCreateStationFile() : lstStations(form) {
  form.SetCaption("Stations in File");
  form.SetWidth(12000);
  form.SetHeight(6000);
  lstStations.Move(120, 120, 11600, 5300);
  form.SetKeyPreview(true);
  form.KeyDown = [this](int& keyCode, int) {
    if (keyCode == kKeyEscape) form.Unload();
  };
}

void frmCreateStationFile::ShowStations(const std::string& stationFile, const std::vector<std::string>& rows) {
  // A second archive's list replaces the first one's.
  lstStations.Clear();
  for (const std::string& row : rows) lstStations.AddItem(row);
  lstStations.SetTabStops(ColumnStops(rows));
  form.SetCaption("Stations in File:  " + stationFile);
  form.Show();
}

std::vector<double> frmCreateStationFile::ColumnStops(const std::vector<std::string>& rows) const {
  // Each column starts past the widest text of the one before it, header included.
  std::vector<double> widths;
  for (const std::string& row : rows) {
    std::vector<std::string> fields = base::Split(row, '\t');
    if (widths.size() < fields.size()) widths.resize(fields.size(), 0);
    for (size_t k = 0; k < fields.size(); ++k) widths[k] = std::max(widths[k], form.TextWidth(fields[k]));
  }
  std::vector<double> stops;
  double left = 0;
  for (size_t k = 0; k + 1 < widths.size(); ++k) {
    left += widths[k] + kColumnGap;
    stops.push_back(left / forms::Screen::TwipsPerPixelX());
  }
  return stops;
}

}  // namespace wendlor
