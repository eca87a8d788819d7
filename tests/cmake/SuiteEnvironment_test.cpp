// The environment that cmake/Suite.cmake gives every test: its own variables and those the test
// folder adds, all of them, not only the first of the list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "(unset)";
}

TEST(SuiteEnvironment, EveryVariableOfTheListReachesTheTest) {
  EXPECT_EQ(Variable("QT_QPA_PLATFORM"), "offscreen");
  EXPECT_EQ(Variable("LC_ALL"), "C.UTF-8");
  EXPECT_EQ(Variable("SUITE_PROBE_FIRST"), "one");
  EXPECT_EQ(Variable("SUITE_PROBE_SECOND"), "two words");
}

}  // namespace
