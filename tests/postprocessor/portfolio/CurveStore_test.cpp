/*
 * Checks the point store behind the plotted curves. Curves are numbered from 1 to 60 across the
 * windows and points from 1 within a curve. AppendCurvePoint adds behind the current count,
 * enlarges the storage when it is full and reports whether the point was taken.
 */
#include "postprocessor/portfolio/CurveStore.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(CurveStoreTest, CapacityGrowsInStepsOf5000AndKeepsThePoints) {
  CurveStore store;
  // Ten curves belong to a window: (3 - 1) * 10 + 10 = 30, and the first curve of window 4 follows
  // with 31.
  const int k = CurveNumber(3, 10);
  EXPECT_EQ(k, 30);
  EXPECT_EQ(CurveNumber(4, 1), 31);
  EXPECT_EQ(store.curveCapacity[30], 0);
  ASSERT_TRUE(AppendCurvePoint(store, k, 1.5f, -2.5f));
  EXPECT_EQ(store.curveCapacity[30], 5000);
  for (int p = 2; p <= 5000; ++p) AppendCurvePoint(store, k, float(p), float(-p));
  EXPECT_EQ(store.curveCapacity[30], 5000) << "the 5000th point fits";
  AppendCurvePoint(store, k, 5001, -5001);
  EXPECT_EQ(store.curveCapacity[30], 10000);
  EXPECT_EQ(store.curvePointCount[30], 5001);
  // Points 1 and 5000 lie at the ends of the first block and 5001 opens the second, so a loss
  // while growing would show here.
  for (int p : {1, 2, 4999, 5000, 5001}) {
    float x = 0, y = 0;
    GetCurvePoint(store, k, p, x, y);
    EXPECT_EQ(x, p == 1 ? 1.5f : float(p)) << p;
    EXPECT_EQ(y, p == 1 ? -2.5f : float(-p)) << p;
  }
}

TEST(CurveStoreTest, CurvesOutsideTheStoreAreIgnored) {
  CurveStore store;
  AppendCurvePoint(store, 1, 7, 8);
  // 0 and 61 are the neighbours of the valid range. A read leaves the caller's variables as they
  // were, and an append returns false.
  for (int k : {0, 61}) {
    float x = 3, y = 4;
    GetCurvePoint(store, k, 1, x, y);
    EXPECT_EQ(x, 3) << k;
    EXPECT_EQ(y, 4) << k;
    EXPECT_FALSE(AppendCurvePoint(store, k, 1, 1)) << k;
  }
}

TEST(CurveStoreTest, AResetCurveOverwritesFromPointOneAndKeepsStalePointsBeyondItsCount) {
  CurveStore store;
  for (int p = 1; p <= 5; ++p) AppendCurvePoint(store, 12, float(p), float(p));
  // A curve is emptied by setting its count to 0. The capacity stays, and the next append writes
  // point 1 again.
  store.curvePointCount[12] = 0;
  for (int p = 1; p <= 3; ++p) AppendCurvePoint(store, 12, float(10 * p), 0);
  EXPECT_EQ(store.curvePointCount[12], 3);
  EXPECT_EQ(store.curveCapacity[12], 5000) << "the storage is reused";
  float x = 0, y = 0;
  GetCurvePoint(store, 12, 3, x, y);
  EXPECT_EQ(x, 30);
  // Reading is not limited by the count, so callers must stop at curvePointCount themselves.
  GetCurvePoint(store, 12, 4, x, y);
  EXPECT_EQ(x, 4) << "a stale point stays, but does not count";
}

TEST(CurveStoreTest, AFullCurveNeitherCountsNorStoresTheNextPoint) {
  CurveStore store;
  for (int p = 1; p <= kCurvePointLimit; ++p) ASSERT_TRUE(AppendCurvePoint(store, 60, float(p), 1));
  EXPECT_EQ(store.curveCapacity[60], 1000000);
  EXPECT_FALSE(AppendCurvePoint(store, 60, -1, -1));
  EXPECT_EQ(store.curvePointCount[60], kCurvePointLimit);
  float x = 0, y = 0;
  // The last accepted point is still in place, so the refused -1 did not overwrite it.
  GetCurvePoint(store, 60, kCurvePointLimit, x, y);
  EXPECT_EQ(x, float(kCurvePointLimit));
}

}  // namespace
}  // namespace vesk
