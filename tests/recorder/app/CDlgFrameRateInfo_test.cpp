// The frame-rate report: its Help button opens the page on keeping up, which ships with the
// program, and OK closes it.
#include "recorder/app/CDlgFrameRateInfo.h"

#include <filesystem>

#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "tests/recorder/kit/AppFixture.h"

namespace {

TEST_F(AppStateTest, TheFrameRateReportsHelpOpensThePerformancePageAndOkClosesIt) {
  forms::EnsureApplication();
  reelsp2::helpFolder = std::string(SOURCE_ROOT) + "/recorder/main/help/";
  std::vector<std::string> opened;
  reelsp2::CDlgFrameRateInfo report([&](const std::string& path) { opened.push_back(path); });
  forms::ModalScript script;
  bool closed = false;
  script.Then([&](forms::Form& form) {
    auto& shown = static_cast<reelsp2::CDlgFrameRateInfo&>(form);
    shown.cmdHelp.Press();
    shown.cmdOK.Press();
    closed = !shown.Visible();
  });
  report.ShowModal();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(opened[0])) << opened[0];
  EXPECT_TRUE(closed);
  EXPECT_EQ(script.shownNames, std::vector<std::string>{"CDlgFrameRateInfo"});
}

}  // namespace
