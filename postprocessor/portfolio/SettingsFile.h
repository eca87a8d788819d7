#pragma once
// The settings file "vesk.ini" of the data folder: the portfolio window's placement, the last
// portfolio, the unit system, the Surfer switch and the recent lists.

namespace vesk {

// Reads the file into portfolio.portfolioPath and portfolioUnits, programSettings and
// recentLists, after setting them to their start values. False when there is no file. A read
// error shows the system's message; what was read before it stays.
bool ReadSettingsFile();

// Writes the file whole, beside the old one and renamed over it, so a failed write leaves the old
// file. A portfolio lying directly in the data folder is written as its bare file name. False when
// the file could not be written; nothing is shown, as the exit goes on regardless.
bool WriteSettingsFile();

}  // namespace vesk
