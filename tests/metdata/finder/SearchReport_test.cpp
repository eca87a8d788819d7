/*
 * Checks the text report of a station search, from the typed boxes and result lists to the bytes
 * on disk. SearchReportLines composes the lines and WriteSearchReport puts them in a file, so the
 * first test runs both against a stored file and the second looks at single lines. The last one
 * covers a write that fails.
 */
#include "metdata/finder/SearchReport.h"

#include <gtest/gtest.h>

#include "platform/base/TextFile.h"
#include "TempFolder.h"

namespace wendlor {
namespace {

TEST(SearchReport, BoxSearchReportIsByteExact) {
  SearchBoxes boxes{" 35.4 ", "-92.3", "2 ", "4", "100"};
  ResultLists lists;
  lists.iswo = {"722230\tNEAR, AR\tUS\t11\t12.3\t35.500\t-92.300", "723403\tLITTLE ROCK, AR\tUS\t74\t78\t34.733\t-92.230"};
  lists.ncdc = {"13963 \tLITTLE ROCK - AR, AR\tUS\t74\t0\t34.727\t-92.230"};
  TempFolder folder;
  std::string path = folder.File(kSearchReportFile);
  // The LCD list is left out; the ISHD list is empty and so has no column line.
  ASSERT_TRUE(WriteSearchReport(path, SearchReportLines(boxes, "lat-lon", lists, {true, false, true})).ok());
  auto written = base::ReadBytes(path);
  auto expected = base::ReadBytes(TEST_DATA_DIR "/wendlor.search.box.txt");
  ASSERT_TRUE(written.ok());
  ASSERT_TRUE(expected.ok());
  EXPECT_EQ(written.value(), expected.value());
}

TEST(SearchReport, RadiusLineAndUnknownMethod) {
  SearchBoxes boxes{"35.4", "-92.3", "1", "2", "250"};
  ResultLists lists;
  lists.ncdc = {"13963 \tX\tUS\t1\t0\t1.000\t2.000"};
  // The three flags say which lists go in, and the second belongs to the ncdc list: it is off
  // above, where that list has a row, and on here. The six lines hold the radius at 1, the heading
  // with the count at 3 and the row itself at 5.
  std::vector<std::string> radius = SearchReportLines(boxes, "radius", lists, {false, true, false});
  ASSERT_EQ(radius.size(), 6u);
  EXPECT_EQ(radius[1], "  STATIONS WITHIN RADIUS:  250 km");
  EXPECT_EQ(radius[3], "==================== 1 NCDC stations in search ====================");
  EXPECT_EQ(radius[5], lists.ncdc[0]);
  // Before any search the bracket line is left out.
  std::vector<std::string> none = SearchReportLines(boxes, "", lists, {false, false, false});
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[1], "");
}

TEST(SearchReport, AFolderThatCannotBeWrittenIsReported) {
  TempFolder folder;
  std::string path = folder.File("missing/wendlor.search.txt");
  auto written = WriteSearchReport(path, {"x"});
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message, "The search report could not be written:\r\r" + path);
}

}  // namespace
}  // namespace wendlor
