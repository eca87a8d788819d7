// The fixture writer checked byte by byte against the layout of a model plot file, so that the
// reader's tests do not rest on a writer that shares the reader's mistakes.
#include "tests/support/PlotFileWriter.h"

#include <gtest/gtest.h>

#include "platform/base/Bytes.h"

namespace testsupport {
namespace {

int32_t I32(const std::string& bytes, size_t at) {
  return base::LoadI32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}
float F32(const std::string& bytes, size_t at) {
  return base::LoadF32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

TEST(PlotFileWriterTest, ExtendedHeaderAfterARecordHeaderBlock) {
  PlotFileLayout layout = SimpleRun(10, 10, 2);
  layout.recordHeaderLength = 16;
  layout.extendedHeader = true;
  layout.recordLength = 480;
  layout.intervalDays = 3;
  layout.intervalHoursReal = 0.5f;
  layout.tag = "D2A4";
  layout.barriers = {{{5, 6, 7}}};
  layout.outputs[1].time.monthName = "May";
  layout.outputs[1].cells = {{}, {}, {}, {1.5f}};
  const std::string bytes = BuildPlotFile(layout).Bytes();

  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 247);
  EXPECT_EQ(bytes[1], 16);
  EXPECT_EQ(bytes[2], 0);
  EXPECT_EQ(bytes.substr(16, 4), "D2A4");
  EXPECT_EQ(I32(bytes, 20), -1);
  EXPECT_EQ(I32(bytes, 24), 480);
  EXPECT_EQ(I32(bytes, 28), 3);
  EXPECT_EQ(I32(bytes, 32), 1056964608);  // the bits of 0.5
  EXPECT_EQ(I32(bytes, 36), 10);          // segments
  EXPECT_EQ(I32(bytes, 44), 1);           // branches
  EXPECT_EQ(I32(bytes, 48), 9);           // last segment of branch 1
  EXPECT_EQ(I32(bytes, 52), 2);           // first segment of branch 1
  EXPECT_EQ(F32(bytes, 56), 1.f);         // layer 1
  EXPECT_EQ(F32(bytes, 96), 1000.f);      // length of segment 1
  EXPECT_EQ(F32(bytes, 136), 2.f);        // end day
  EXPECT_EQ(I32(bytes, 140), 1);          // constituents
  EXPECT_EQ(I32(bytes, 144), 1);          // code 1
  EXPECT_EQ(I32(bytes, 148), 21);         // leading values
  EXPECT_EQ(I32(bytes, 152), 1);          // barriers
  EXPECT_EQ(I32(bytes, 160), 6);

  const size_t second = 16 + (7 - 1) * 480;  // record 2 + 5: time record of output 2
  EXPECT_EQ(TimeRecordOffset(layout, 2), static_cast<int64_t>(second));
  EXPECT_EQ(F32(bytes, second), 2.f);
  EXPECT_EQ(bytes.substr(second + 8, 9), "May      ");
  EXPECT_EQ(I32(bytes, second + 17), 2);
  EXPECT_EQ(I32(bytes, second + 21), 1990);
  EXPECT_EQ(F32(bytes, second + size_t{4} * 480), 1.5f);  // the fourth cell record
  EXPECT_EQ(bytes.size(), second + size_t{5} * 480);
}

TEST(PlotFileWriterTest, FileLengthCutsOrExtends) {
  PlotFileLayout layout = SimpleRun(10, 10, 1);
  layout.fileLength = 30;
  EXPECT_EQ(BuildPlotFile(layout).Bytes().size(), 30u);
  layout.fileLength = 10000;
  EXPECT_EQ(BuildPlotFile(layout).Bytes().size(), 10000u);
}

}  // namespace
}  // namespace testsupport
