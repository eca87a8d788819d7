#pragma once
// The settings file "vesk.ini" of the data folder: the portfolio window's placement, the last
// portfolio, the unit system, the Surfer switch and the recent lists.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Result.h"
#include "postprocessor/portfolio/PlotWindowForm.h"
#include "postprocessor/portfolio/RunList.h"

namespace vesk {

struct SettingsFileContents {
  // Absent when the file has no placement lines or they lie off the screen.
  std::optional<FormPlacement> portfolioForm;
  std::string portfolioPath;
  std::string portfolioUnits = "American";
  int16_t siUnits = 0, kmDistances = 0, surferEnabled = 0;
  RecentLists recent;  // lastRunFile is not kept in the file
};

enum class SettingsFileError { CannotRead, Corrupt, WriteFailed };

struct SettingsFileRead {
  // What was read; after an error the values before it, the start values for the rest.
  SettingsFileContents contents;
  std::optional<base::Error<SettingsFileError>> error;
};

// Reads dataFolder's "vesk.ini"; nullopt when there is none. A placement is taken only when it
// fits the screen. A file that cannot be read (a FIFO, a device, a folder, a line without end) is
// an error naming it, with the start values.
std::optional<SettingsFileRead> ReadSettingsFile(const std::string& dataFolder, ScreenTwips screen);

// Writes the file whole, beside the old one and renamed over it, so a failed write leaves the old
// file. A portfolio lying directly in the data folder is written as its bare file name; the
// placement lines are written always (zeros without a placement).
base::Status<SettingsFileError> WriteSettingsFile(const std::string& dataFolder,
                                                  const SettingsFileContents& contents);

}  // namespace vesk
