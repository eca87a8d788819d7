/*
 * Checks the way from a stored trace folder to plottable numbers. The folder's path gives the run
 * log and the trace number, the log gives the start and end dates, and the trace file gives a list
 * of days and a list of values as text. The start date is then needed to turn the day list into
 * model days, points and axis ranges. Failures are compared by error kind, so each cause has to
 * stay distinguishable.
 */
#include "postprocessor/portfolio/TraceSet.h"

#include <gtest/gtest.h>

#include "tests/postprocessor/portfolio/TempFolder.h"

namespace vesk {
namespace {

// The run log's START line: year in columns 8-11, month 13-14, day 16-17.
const std::string kLog = "CE-QUAL-W2 run log\r\nSTART: 2004 01 01  00:00\r\nEND:   2004 03 31  00:00\r\n";

TEST(TraceSetTest, RunLogLiesBesideTheModelFolderWhateverTheSeparators) {
  TempFolder folder;
  const std::string log = folder.Write("set/debug.out", kLog);
  folder.Write("set/model/TRACES/7/keep", "");
  const std::string root = folder.Path();
  // TRACES is found in either case and with either separator. The log lies one level above the
  // model folder, here set/debug.out for set/model.
  for (const std::string& stored : {root + "/set/model/TRACES/7/", root + "/set/model\\traces\\7\\"}) {
    const auto run = FindTraceSetRun(stored);
    ASSERT_TRUE(run.ok()) << stored;
    EXPECT_EQ(run->runLog, log) << stored;
    EXPECT_DOUBLE_EQ(run->traceNumber, 7) << stored;
  }
  // The last TRACES counts.
  const auto nested = FindTraceSetRun("C:\\TRACES\\old\\model\\TRACES\\12a\\");
  // Found although no log was written there, so the location comes from the path text alone. The
  // result uses forward slashes, and 12a counts as trace 12.
  ASSERT_TRUE(nested.ok());
  EXPECT_EQ(nested->runLog, "C:/TRACES/old/debug.out");
  EXPECT_DOUBLE_EQ(nested->traceNumber, 12);

  const auto outside = FindTraceSetRun("C:\\runs\\model\\");
  ASSERT_FALSE(outside.ok());
  EXPECT_EQ(outside.error().kind, TraceSetError::NotATraceFolder);
}

TEST(TraceSetTest, RunLogDatesAndItsFailures) {
  TempFolder folder;
  const auto dates = ReadRunLogDates(folder.Write("debug.out", kLog), true);
  ASSERT_TRUE(dates.ok());
  EXPECT_EQ(dates->start, (base::CivilDate{2004, 1, 1}));
  EXPECT_EQ(dates->end, (base::CivilDate{2004, 3, 31}));

  // One hundred lines ahead of START put it just past the part of the log that is searched.
  std::string late;
  for (int k = 0; k < 100; ++k) late += "line\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool withEnd;
    TraceSetError kind;
  };
  // The year 9E99 reads as a number but does not fit an integer, so it must be refused before
  // conversion. A missing end line is reported as BadDate, and only when the end date is asked
  // for.
  const std::vector<Case> cases = {
      {"START only on line 101", late + "START: 2004 01 01\n", false, TraceSetError::NoStartLine},
      {"START without a date", "START: yyyy mm dd\n", false, TraceSetError::BadDate},
      {"START in a year beyond an integer", "START: 9E99 01 01\n", false, TraceSetError::BadDate},
      {"no end line", "START: 2004 01 01\n", true, TraceSetError::BadDate},
  };
  for (const Case& c : cases) {
    const auto read = ReadRunLogDates(folder.Write("bad.out", c.bytes), c.withEnd);
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(read.error().kind, c.kind) << c.name;
    EXPECT_EQ(read.error().where, folder.Path("bad.out")) << c.name;
  }
  const auto missing = ReadRunLogDates(folder.Path("none.out"), false);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().kind, TraceSetError::CannotRead);
}

TEST(TraceSetTest, TraceHydrographDayListAndTraceLine) {
  TempFolder folder;
  // The second and third lines are the titles, and the line starting with Trace carries the day
  // list. Each later row starts with its trace number.
  const std::string path = folder.Write("traces.txt",
                                        "skip\r\nTrace temperatures\r\nTemperature ^3\r\nnotes\r\n"
                                        "Trace\t1/1 6/30  12/31 1/1\r\n"
                                        "1 10 20 30 40\r\n"
                                        "  7 5 6\t7 8  \r\n");
  const auto trace = ReadTraceHydrograph(path, 7);
  ASSERT_TRUE(trace.ok());
  EXPECT_EQ(trace->title, "Trace temperatures");
  // The ^3 becomes the single byte B3, the superscript three of Latin-1.
  EXPECT_EQ(trace->yTitle, "Temperature \xB3");
  EXPECT_EQ(trace->dayList, "1/1 6/30  12/31 1/1");
  // The trace number is taken off and the tab becomes a blank, while the day list above keeps its
  // double blank.
  EXPECT_EQ(trace->valueList, "5 6 7 8");

  // A trace the file lacks is reported at the end of the file.
  const auto absent = ReadTraceHydrograph(path, 9);
  ASSERT_FALSE(absent.ok());
  EXPECT_EQ(absent.error().kind, TraceSetError::NoSuchTrace);
  EXPECT_NE(absent.error().message.find("trace 9"), std::string::npos) << absent.error().message;
  // The row for trace 1 exists, but without a Trace line there are no days to go with it, so the
  // missing list is the error.
  const auto noList = ReadTraceHydrograph(folder.Write("plain.txt", "a\nb\nc\n1 2 3\n"), 1);
  ASSERT_FALSE(noList.ok());
  EXPECT_EQ(noList.error().kind, TraceSetError::NoDayList);
}

TEST(TraceSetTest, DayListTokensBecomeModelDays) {
  struct Case {
    const char* list;
    base::CivilDate start;
    std::vector<double> days;
  };
  // Day 1 is the start date, so 6/30 in the leap year 2004 is 152 + 30 = 182. A 1/1 after 12/31
  // runs on into the next year as 367. With a written year, 3/1/2005 is 366 + 60 = 426; a plain
  // number such as 45.5 is already a model day.
  const std::vector<Case> cases = {
      {"1/1 6/30 12/31 1/1", {2004, 1, 1}, {1, 182, 366, 367}},
      {"12/30 12/31 1/1 1/2", {1998, 1, 1}, {364, 365, 366, 367}},
      {"3/1/2005 45.5 2/1", {2004, 1, 1}, {426, 45.5, 32}},
  };
  for (const Case& c : cases) EXPECT_EQ(TraceDays(c.list, c.start), c.days) << c.list;

  // Three days but two values: the point without a value is kept with 0.
  const auto points = TracePoints("1/1 1/2 1/3", "4.5 5", {2004, 1, 1});
  ASSERT_EQ(points.size(), 3u);
  EXPECT_DOUBLE_EQ(points[1].day, 2);
  EXPECT_DOUBLE_EQ(points[1].value, 5);
  EXPECT_DOUBLE_EQ(points[2].value, 0);

  const auto ranges = TraceRanges("-4 10", "3 9", {2004, 1, 1});
  ASSERT_TRUE(ranges);
  EXPECT_DOUBLE_EQ(ranges->minDay, 1) << "a day list starts at day 1 at the earliest";
  EXPECT_DOUBLE_EQ(ranges->maxDay, 10);
  EXPECT_DOUBLE_EQ(ranges->minValue, 3);
  EXPECT_DOUBLE_EQ(ranges->maxValue, 9);
  // Empty lists give no ranges at all, so a caller has to test the result before using it.
  EXPECT_FALSE(TraceRanges("", "", {2004, 1, 1}));
}

}  // namespace
}  // namespace vesk
