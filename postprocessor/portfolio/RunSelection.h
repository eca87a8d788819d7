#pragma once
// What the portfolio loader needs of the portfolio window. The window implements it and installs
// itself; without one installed the calls do nothing and every font is taken.
#include <string>

namespace vesk {

class RunSelection {
 public:
  virtual ~RunSelection() = default;
  // The Click of the run-folder list: disables PLOT and lists the runs of the folder shown there.
  virtual void dirbox1_Click() = 0;
  // The portfolio window's caption.
  virtual void SetPortfolioCaption(const std::string& caption) = 0;
  // Whether a plot window can take this font; a font the platform rejects is replaced.
  virtual bool AcceptsFont(const std::string& name, float size) = 0;
};

// The window in use (not owned); nullptr restores the silent default. Returns the previous one.
RunSelection* SetRunSelection(RunSelection* selection);
RunSelection& CurrentRunSelection();

}  // namespace vesk
