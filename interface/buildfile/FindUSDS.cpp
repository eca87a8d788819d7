#include "interface/buildfile/FindUSDS.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace tez {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The branch 1..NBr that a junction code's number names; 0 when none.
size_t TargetBranch(double target, int NBr) {
  return target >= 1 && target <= NBr && target == std::floor(target) ? static_cast<size_t>(target) : 0;
}

}  // namespace

base::Status<RunError> FindUSDS(ModelGrid& grid) {
  const int NBr = grid.NBr, NCol = grid.NCol;
  if (NBr < 0) return base::Error<RunError>{ErrSubscript("a branch count of " + std::to_string(NBr)), "", ""};
  if (grid.CWidth.UpperLayer() < 2 || grid.CWidth.UpperColumn() < static_cast<size_t>(NCol) ||
      grid.NC.Upper() < static_cast<size_t>(NCol)) {
    return base::Error<RunError>{ErrSubscript("the grid has no layer 2 of " + std::to_string(NCol) + " columns"), "", ""};
  }
  const auto n = static_cast<size_t>(NBr);
  base::Array1<double> US(n), DS(n), UHS(n), DHS(n), NLMIN(n, 2);
  NLMIN[0] = 0;

  size_t runs = 0;
  double prev = 0;
  for (int i = 1; i <= NCol; ++i) {
    const double w = grid.CWidth(static_cast<size_t>(i), 2);
    if (w != 0 && prev == 0) {
      if (++runs > n) {
        return base::Error<RunError>{
            ErrSubscript("layer 2 holds more branches than the " + std::to_string(NBr) + " of the header"), "", ""};
      }
      US[runs] = i;
    }
    if (w == 0 && prev != 0) DS[runs] = i - 1;
    prev = w;
  }

  for (int i = 1; i <= NCol; ++i) {
    const std::string& asRead = grid.NC[static_cast<size_t>(i)];
    const std::string code = base::Trim(asRead);
    if (code.empty() || code == "0") continue;  // no junction
    if (IsDigit(code.back())) {
      // A branch number alone is a downstream head, as a code that is a number as a whole is.
      if (!base::IsNumberText(code)) continue;
      if (size_t j = TargetBranch(base::ReadNumber(code), NBr)) DHS[j] = i;
      continue;
    }
    const size_t j = TargetBranch(base::ReadNumber(std::string_view(code).substr(0, code.size() - 1)), NBr);
    if (j == 0) continue;
    // A code that reads as a number is a downstream head whatever letters it holds.
    const std::string upper = base::ToUpper(asRead);
    const bool number = base::IsNumberText(asRead);
    if (!number && upper.find('U') != std::string::npos) {
      UHS[j] = i;
    } else if (number || upper.find('D') != std::string::npos) {
      DHS[j] = i;
    }
  }

  grid.US = std::move(US);
  grid.DS = std::move(DS);
  grid.UHS = std::move(UHS);
  grid.DHS = std::move(DHS);
  grid.NLMIN = std::move(NLMIN);
  return {};
}

}  // namespace tez
