/*
 * Holds the one installed RunSelection and gives callers a silent default while there is none, so
 * they can use the reference without a null test.
 */
#include "postprocessor/portfolio/RunSelection.h"

namespace vesk {
namespace {

class NoWindow : public RunSelection {
 public:
  void dirbox1_Click() override {}
  void SetPortfolioCaption(const std::string&) override {}
  bool AcceptsFont(const std::string&, float) override { return true; }
};

NoWindow noWindow;
// Whoever installs an object must replace it here before destroying it.
RunSelection* installed = nullptr;

}  // namespace

RunSelection* SetRunSelection(RunSelection* selection) {
  RunSelection* previous = installed;
  installed = selection;
  return previous;
}

RunSelection& CurrentRunSelection() { return installed != nullptr ? *installed : noWindow; }

}  // namespace vesk
