/*
 * Checks the two ends of starting the program through D-Bus. RegisterServer writes a service file
 * whose Exec line ends in -Automation, and TakeAutomationMarker recognises that argument and
 * removes it from the list when the program starts.
 */
#include "platform/automation/ServiceFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/automation/Reelsp2Application.h"
#include "tests/support/ScratchFolder.h"

namespace automation {
namespace {

// The match looks at letter case and needs the dash or slash directly before the word, but that
// may sit inside an argument, as in x-Automation. A matching argument is removed whole.
TEST(TakeAutomationMarker, EmbeddingOrAutomationAfterADashOrSlashAnywhere) {
  struct Case {
    std::vector<std::string> arguments;
    bool marked;
    std::vector<std::string> left;
  } cases[] = {
      {{"Reelsp2", "-Automation"}, true, {"Reelsp2"}},
      {{"Reelsp2", "-x5", "/Embedding"}, true, {"Reelsp2", "-x5"}},
      {{"Reelsp2", "x-Automation"}, true, {"Reelsp2"}},
      {{"Reelsp2", "-automation"}, false, {"Reelsp2", "-automation"}},
      {{"Reelsp2", "Automation"}, false, {"Reelsp2", "Automation"}},
      {{"-Automation"}, false, {"-Automation"}},  // the program itself is no argument
  };
  for (Case& c : cases) {
    // The call edits the list in place, so it gets a copy and the case keeps its own arguments for
    // the failure message.
    std::vector<std::string> arguments = c.arguments;
    EXPECT_EQ(TakeAutomationMarker(arguments), c.marked) << c.arguments.back();
    EXPECT_EQ(arguments, c.left) << c.arguments.back();
  }
}

TEST(RegisterServer, WritesTheUsersServiceFileWithTheProgramQuotedForTheBus) {
  // The service file goes below XDG_DATA_HOME, so pointing that at a scratch folder keeps the test
  // out of the user's real data.
  testsupport::ScratchFolder data;
  ::setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
  const ClassInfo& cls = Reelsp2Application();
  ASSERT_TRUE(RegisterServer(cls, "/opt/my \"rec\"/Reelsp2"));
  const std::string path = data.File("dbus-1/services/net.fenmarch.Reelsp2.Application.service");
  EXPECT_EQ(UserServiceFilePath(cls), path);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Quotes inside the program path are escaped with a backslash, since the whole path stands in
  // quotes.
  EXPECT_EQ(text.str(),
            "[D-BUS Service]\nName=net.fenmarch.Reelsp2.Application\nExec=\"/opt/my \\\"rec\\\"/Reelsp2\" -Automation\n");
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace automation
