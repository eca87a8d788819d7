/*
 * Looks strings up by number: known entries give their text, unknown numbers an empty string.
 */
#include "recorder/settings/ResourceStrings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using reelsp2::LoadResString;

TEST(ResourceStrings, EntriesByNumberAndNothingForOthers) {
  EXPECT_EQ(LoadResString(148), "Reelspan 2");
  EXPECT_EQ(LoadResString(112), "Shift+");
  EXPECT_EQ(LoadResString(27000), "EN");
  EXPECT_EQ(LoadResString(1), "");
  EXPECT_EQ(LoadResString(99999), "");
}

TEST(ResourceStrings, StateCaptionsDifferAndTitlesNameTheRecorder) {
  std::set<std::string> captions;
  for (int id = 123; id <= 127; ++id) captions.insert(LoadResString(id));
  EXPECT_EQ(captions.size(), 5u);
  EXPECT_FALSE(captions.count(""));
  for (int id : {148, 149, 150}) EXPECT_EQ(LoadResString(id).rfind("Reelspan", 0), 0u) << id;
  // The macro list ends with "()" and every entry has its macro text.
  int id = 193;
  // Each entry is paired with the one 12 above it, 193 with 205 and 194 with 206. The bound stops
  // the walk when no "()" turns up, which the last check reports.
  while (LoadResString(id) != "()" && id < 205) {
    EXPECT_NE(LoadResString(205 + id - 193), "") << id;
    ++id;
  }
  EXPECT_LT(id, 205);
}

}  // namespace
