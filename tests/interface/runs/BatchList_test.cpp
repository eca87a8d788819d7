/*
 * Checks that a batch list survives the trip to disk: WriteBatchList puts entries into a file in a
 * test folder, the raw bytes are compared, and ReadBatchList turns the file back into a list.
 */
#include "interface/runs/BatchList.h"

#include <gtest/gtest.h>

#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

using testing::TestFolder;

TEST(BatchList, RoundTripsOneEntryALineWithCrLf) {
  TestFolder user;
  const std::string path = user.File("batchlist.txt");
  // The repeated entry, the blank in a path and the capitals must all come back unchanged.
  const std::vector<std::string> entries = {"/runs/a b/w2_ms.exe", "/runs/R2/W2_MS.EXE", "/runs/a b/w2_ms.exe"};
  ASSERT_TRUE(WriteBatchList(path, entries));
  EXPECT_EQ(user.Read("batchlist.txt"), "/runs/a b/w2_ms.exe\r\n/runs/R2/W2_MS.EXE\r\n/runs/a b/w2_ms.exe\r\n");
  auto read = ReadBatchList(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value(), entries);

  // An empty list replaces the earlier content with a file of no bytes.
  ASSERT_TRUE(WriteBatchList(path, {}));
  EXPECT_EQ(user.Read("batchlist.txt"), "");
  ASSERT_TRUE(ReadBatchList(path));
  EXPECT_TRUE(ReadBatchList(path)->empty());
}

TEST(BatchList, ReadingTrimsEachLineKeepsBlankOnesAndTakesAMissingFileAsEmpty) {
  TestFolder user;
  user.Write("batchlist.txt", "  /runs/r1/w2_ms.exe \r\n\r\n\t/runs/r2/w2\n");
  auto read = ReadBatchList(user.File("batchlist.txt"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value(), (std::vector<std::string>{"/runs/r1/w2_ms.exe", "", "/runs/r2/w2"}));

  auto missing = ReadBatchList(user.File("none.txt"));
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->empty());
}

}  // namespace
}  // namespace tez
