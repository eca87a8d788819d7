// Field-data sets against a run given by hand: a branch over segments 2..7 whose edges lie at
// distances 0, 1, ..., 6 (the far end), and daily output from day 100 to day 130.
#include "postprocessor/portfolio/FieldDataSets.h"

#include <gtest/gtest.h>

#include <vector>

namespace vesk {
namespace {

// One measurement: its day and its distance along the branch.
struct Observation {
  float time, location;
};

// The interval is the sum of both parts, so 0 days and 6 hours give 0.25 day. The zero defaults of
// one part allow tests to vary the other.
RunHeader DailyRun(double intervalDays = 1, double intervalHours = 0) {
  RunHeader run;
  run.branchCount = 1;
  run.branchUpstreamSegment[1] = 2;
  run.branchDownstreamSegment[1] = 7;
  // Goes one beyond the last segment, because the entry for segment 8 holds the far end of segment
  // 7. Segment g covers the distances from g - 2 up to g - 1.
  for (int g = 2; g <= 8; ++g) run.segmentBoundaryDistance[static_cast<size_t>(g)] = static_cast<float>(g - 2);
  run.runTimes[kFirstDayColumn] = 100;
  run.runTimes[kEndDayColumn] = 130;
  run.runTimes[kIntervalDaysColumn] = intervalDays;
  run.runTimes[kIntervalHoursColumn] = intervalHours;
  return run;
}

FieldObservations Observations(const std::vector<Observation>& list) {
  FieldObservations obs;
  // Observations are numbered from 1, so the arrays have one element more than the list and
  // element 0 is unused.
  obs.fieldTime.Resize(list.size() + 1);
  obs.fieldLocation.Resize(list.size() + 1);
  for (size_t j = 0; j < list.size(); ++j) {
    obs.fieldTime[j + 1] = list[j].time;
    obs.fieldLocation[j + 1] = list[j].location;
  }
  obs.fieldCount = static_cast<int32_t>(list.size());
  return obs;
}

// The sets of files, each a list of observations, in the order they were found.
FieldDataSetTable Build(const std::vector<std::vector<Observation>>& files, const RunHeader& run = DailyRun()) {
  FieldDataSetTable table;
  // The matching holds what is needed of the run for branch 1. It is made once and serves all the
  // files.
  const auto matching = MatchingFor(run, 1);
  EXPECT_TRUE(matching);
  FieldDataSetBuilder builder(table, matching.value());
  // File numbers start at 1. One builder adds all files to the same table, so the sets are
  // numbered in the order they were found.
  for (size_t f = 0; f < files.size(); ++f) EXPECT_TRUE(builder.AddFile(static_cast<int16_t>(f + 1), Observations(files[f])));
  return table;
}

const FieldDataSet& Set(const FieldDataSetTable& t, int i) { return t.fieldDataSets[static_cast<size_t>(i)]; }

TEST(FieldDataSets, AnObservationTakesTheNearestOutputTimeAndTheEarlierOneHalfway) {
  struct Case {
    float time;
    double output;
  };
  // Float times, as the files are read: 103.4f and 103.6f lie a little off their decimals.
  for (const Case c : {Case{103.4f, 103}, Case{103.5f, 103}, Case{103.6f, 104}, Case{100, 100}, Case{130, 130},
                       Case{100.49f, 100}, Case{129.51f, 130}}) {
    SCOPED_TRACE(c.time);
    // Distance 2.5 lies between the edges 2 and 3, which belong to segment 4. Just the time varies
    // between the cases. Day 103.5 is exactly halfway and goes to 103.
    const FieldDataSetTable t = Build({{{c.time, 2.5f}}});
    ASSERT_EQ(t.fieldDataSetCount, 1);
    EXPECT_EQ(Set(t, 1).time, c.output);
    EXPECT_EQ(Set(t, 1).segment, 4);
    EXPECT_EQ(Set(t, 1).file, 1);
    EXPECT_EQ(Set(t, 1).window, 0);
  }
  // A six-hour interval: 100.3 lies nearest 100.25.
  const FieldDataSetTable quarter = Build({{{100.3f, 0.5f}}}, DailyRun(0, 6));
  ASSERT_EQ(quarter.fieldDataSetCount, 1);
  EXPECT_EQ(Set(quarter, 1).time, 100.25);
}

TEST(FieldDataSets, ObservationsOutsideTheBranchOrTheRunAddNothing) {
  // Distance 0 starts segment 2 and 5.99 is still in segment 7. Distance 6 is the far end, -1 and
  // -99 lie before the branch, and days 99.9 and 130.1 are outside the run, although each is
  // nearest to an output day inside it.
  const FieldDataSetTable t = Build({{{110, 0}, {110, 6}, {110, -1}, {99.9f, 1}, {130.1f, 1}, {110, -99}, {110, 5.99f}}});
  ASSERT_EQ(t.fieldDataSetCount, 2) << "the lower edge of a segment belongs to it; the far end to none";
  EXPECT_EQ(Set(t, 1).segment, 2);
  EXPECT_EQ(Set(t, 2).segment, 7);
}

TEST(FieldDataSets, OneSetPerFileSegmentAndOutputTime) {
  // The first three observations all fall in segment 3 and are nearest day 110, so they make one
  // set. Day 111, segment 4 and the second file add one each: six observations, four sets.
  const FieldDataSetTable t = Build({{{110, 1.5f}, {110.2f, 1.7f}, {109.8f, 1.1f}, {111, 1.5f}, {110, 2.5f}},
                                     {{110, 1.5f}}});
  ASSERT_EQ(t.fieldDataSetCount, 4);
  EXPECT_EQ(Set(t, 1).time, 110);
  EXPECT_EQ(Set(t, 2).time, 111);
  EXPECT_EQ(Set(t, 3).segment, 4);
  EXPECT_EQ(Set(t, 4).file, 2) << "the same segment and time in another file is a set of its own";
}

TEST(FieldDataSets, ARunWithoutAnIntervalIsRefused) {
  // An interval of zero gives no output times to match against, so the error comes from
  // MatchingFor, before a builder exists.
  const auto matching = MatchingFor(DailyRun(0, 0), 1);
  ASSERT_FALSE(matching);
  EXPECT_EQ(matching.error().kind, FieldDataSetError::ZeroInterval);
  EXPECT_NE(matching.error().message.find("output interval is zero"), std::string::npos);
}

TEST(FieldDataSets, TheTableStopsAtFiveHundredSetsAndKeepsThem) {
  RunHeader run = DailyRun();
  // The run is extended so that all 600 days lie inside it. With the usual end at day 130 most
  // would be dropped and the table would never fill.
  run.runTimes[kEndDayColumn] = 1000;
  std::vector<Observation> many;
  for (int k = 0; k < 600; ++k) many.push_back({static_cast<float>(100 + k), 1});
  FieldDataSetTable table;
  const auto matching = MatchingFor(run, 1);
  FieldDataSetBuilder builder(table, matching.value());
  const auto added = builder.AddFile(1, Observations(many));
  // The 501st set is refused, while the 500 before it stay. The last one kept is day 100 + 499 =
  // 599.
  ASSERT_FALSE(added);
  EXPECT_EQ(added.error().kind, FieldDataSetError::TableFull);
  EXPECT_EQ(table.fieldDataSetCount, kMaxFieldDataSets);
  EXPECT_EQ(Set(table, 500).time, 599);
  // A set already in the table is still known once it is full.
  EXPECT_TRUE(builder.AddFile(1, Observations({{100, 1}})));
}

TEST(FieldDataSets, OrdersCompareTheirKeysInTurnAndKeepTheWindows) {
  FieldDataSetTable t = Build({{{112, 1}, {110, 3}, {111, 1}}, {{110, 1}}});
  // The window number serves as a label here: it holds the place in which a set was found, so a
  // row can be followed through each sort and must keep its window.
  for (int i = 1; i <= t.fieldDataSetCount; ++i) t.fieldDataSets[static_cast<size_t>(i)].window = static_cast<int16_t>(i);
  auto keys = [&t] {
    std::vector<std::tuple<int, int, double, int>> rows;
    for (int i = 1; i <= t.fieldDataSetCount; ++i) rows.emplace_back(Set(t, i).file, Set(t, i).segment, Set(t, i).time, Set(t, i).window);
    return rows;
  };
  using Rows = std::vector<std::tuple<int, int, double, int>>;
  // The four sorts run one after another on the same table. The three keys together identify a
  // set, so the result does not depend on the order left by the previous sort.
  SortFieldDataSets(t, kFileSegmentTime);
  EXPECT_EQ(keys(), (Rows{{1, 3, 111, 3}, {1, 3, 112, 1}, {1, 5, 110, 2}, {2, 3, 110, 4}}));
  SortFieldDataSets(t, kFileTimeSegment);
  EXPECT_EQ(keys(), (Rows{{1, 5, 110, 2}, {1, 3, 111, 3}, {1, 3, 112, 1}, {2, 3, 110, 4}}));
  // With the time first, the set of file 2 leads: both sets of day 110 tie, and segment 3 comes
  // before 5.
  SortFieldDataSets(t, kTimeSegmentFile);
  EXPECT_EQ(keys(), (Rows{{2, 3, 110, 4}, {1, 5, 110, 2}, {1, 3, 111, 3}, {1, 3, 112, 1}}));
  SortFieldDataSets(t, kSegmentTimeFile);
  EXPECT_EQ(keys(), (Rows{{2, 3, 110, 4}, {1, 3, 111, 3}, {1, 3, 112, 1}, {1, 5, 110, 2}}));
}

// stations x times sets of one file, ordered by file, segment and time.
FieldDataSetTable Stations(int stations, int times, const SetOrder& order = kFileSegmentTime) {
  // Up to twenty stations, one a segment: the branch grows to segments 2..21.
  RunHeader run = DailyRun();
  // The edges must reach one entry past segment 21, as in DailyRun. Callers are limited to 20
  // stations and to 31 times, since the run ends on day 130.
  run.branchDownstreamSegment[1] = 21;
  for (int g = 2; g <= 22; ++g) run.segmentBoundaryDistance[static_cast<size_t>(g)] = static_cast<float>(g - 2);
  std::vector<Observation> obs;
  // Station s lies in the middle of segment s + 2, away from the edges, so that each station is a
  // segment of its own.
  for (int s = 0; s < stations; ++s)
    for (int k = 0; k < times; ++k) obs.push_back({static_cast<float>(100 + k), static_cast<float>(s) + 0.5f});
  FieldDataSetTable t = Build({obs}, run);
  SortFieldDataSets(t, order);
  return t;
}

std::vector<int> SetsPerWindow(const FieldDataSetTable& t) {
  std::vector<int> counts;
  // A plot has six windows. Sets with window 0 belong to none and are not counted here.
  for (int w = 1; w <= 6; ++w) counts.push_back(SetsInWindow(t, w));
  return counts;
}

TEST(FieldDataSets, ExpressPutsEachStationInWindowsOfAsFewSetsAsFit) {
  // The permitted numbers of sets per window, tried from the smallest. Three stations of 12 times
  // need 3 windows each at a limit of 4, which is nine in total, but 2 each at a limit of 6, which
  // is exactly six.
  static constexpr int kLimits[] = {4, 6, 8, 10};
  struct Case {
    const char* name;
    int stations, times;
    bool placed;
    std::vector<int> perWindow;
  };
  const Case cases[] = {
      {"3 stations x 12 times: 6 a window", 3, 12, true, {6, 6, 6, 6, 6, 6}},
      {"one station x 9 times: 4 a window", 1, 9, true, {4, 4, 1, 0, 0, 0}},
      {"a station that fills its window leaves none empty", 2, 4, true, {4, 4, 0, 0, 0, 0}},
      {"7 stations of one time: the seventh has no window", 7, 1, false, {1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldDataSetTable t = Stations(c.stations, c.times);
    ASSERT_EQ(t.fieldDataSetCount, c.stations * c.times);
    // The result is false when some sets found no window. Those already placed stay placed, as the
    // seven stations show.
    EXPECT_EQ(AssignExpressWindows(t, SetKey::Segment, kLimits), c.placed);
    EXPECT_EQ(SetsPerWindow(t), c.perWindow);
  }
  FieldDataSetTable t = Stations(3, 12);
  AssignExpressWindows(t, SetKey::Segment, kLimits);
  // At six sets a window, sets 1 to 6 are in window 1 and 7 to 12 in window 2. Set 12 is the last
  // of the first station.
  EXPECT_EQ(Set(t, 12).window, 2);
  EXPECT_EQ(Set(t, 13).window, 3) << "the second station opens window 3";
}

TEST(FieldDataSets, SeparatedExpressTakesFifteenAWindow) {
  // A single limit leaves no choice: fifteen is the number of sub-plots in a separated window.
  static constexpr int kLimits[] = {15};
  FieldDataSetTable byStation = Stations(5, 15);
  EXPECT_TRUE(AssignExpressWindows(byStation, SetKey::Segment, kLimits));
  EXPECT_EQ(SetsPerWindow(byStation), (std::vector<int>{15, 15, 15, 15, 15, 0})) << "a station a window";
  // The sets are ordered by time before segment here, in keeping with the key they are grouped by.
  // Sixteen stations of one time form one group, which is split 15 and 1.
  FieldDataSetTable byTime = Stations(16, 1, kFileTimeSegment);
  EXPECT_TRUE(AssignExpressWindows(byTime, SetKey::Time, kLimits));
  EXPECT_EQ(SetsPerWindow(byTime), (std::vector<int>{15, 1, 0, 0, 0, 0})) << "a 16th station of one time opens the next window";
}

TEST(FieldDataSets, GridTexts) {
  const RunHeader run = DailyRun();
  // The location shown is the lower edge of the segment, 4 - 2 = 2, not where the observation was
  // made. Locations have two decimals and times three.
  const FieldDataSet set{.file = 1, .segment = 4, .time = 103.25, .window = 0};
  EXPECT_EQ(SetLocationText(run, set), "2.00");
  EXPECT_EQ(SetTimeText(set), "103.250");
}

}  // namespace
}  // namespace vesk
