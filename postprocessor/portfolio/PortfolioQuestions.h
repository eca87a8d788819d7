#pragma once
// What the portfolio loader asks the user while it reads: the portfolio window answers with an
// input box, tests from a script.
#include <optional>
#include <string>

namespace vesk {

class PortfolioQuestions {
 public:
  virtual ~PortfolioQuestions() = default;
  // Another folder for a run whose file is missing; nullopt when the user cancels.
  virtual std::optional<std::string> AskForRunFolder(const std::string& prompt) = 0;
};

}  // namespace vesk
