// A portfolio file as File Open loads it, every question answered by its first button.
#include "FuzzInput.h"
#include "platform/base/Prompt.h"
#include "postprocessor/portfolio/PortfolioLoader.h"

namespace {

// A missing run's folder is never given: the loader goes on without the run.
class Cancelling final : public vesk::PortfolioQuestions {
 public:
  std::optional<std::string> AskForRunFolder(const std::string&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::ScriptedPrompter prompter;
  vesk::PortfolioLoadRequest request;
  request.path = fuzzing::WriteInput(data, size, "fuzz.vpf");
  request.dataFolder = fuzzing::Folder();
  request.programFolder = fuzzing::Folder();
  request.screen = {15360, 11520};
  Cancelling questions;
  vesk::LoadPortfolio(request, questions);
  return 0;
}
