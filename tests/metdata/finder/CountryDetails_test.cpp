/*
 * Checks two lookups of country text over one three-row range table: by number alone, or by number
 * first and country code second.
 */
#include "metdata/finder/CountryDetails.h"

#include <gtest/gtest.h>

namespace wendlor {
namespace {

CountryTable Ranges() {
  CountryTable table(3);
  ParseCountryLine(table[1], "010000 019999 EUROPE                         NORWAY");
  ParseCountryLine(table[2], "100000 109999 EUROPE GM                      GERMANY");
  ParseCountryLine(table[3], "700000 799999 NORTH AMERICA US               UNITED STATES");
  return table;
}

TEST(CountryDetails, IswoByRangeAndIshdByRangeOrCountryCode) {
  const CountryTable ranges = Ranges();
  EXPECT_EQ(IswoCountryDetails("103840", ranges), "100000-109999     EUROPE GM     GERMANY");
  EXPECT_EQ(IswoCountryDetails("010000", ranges), "010000-019999     EUROPE     NORWAY");
  EXPECT_EQ(IswoCountryDetails("999999", ranges), "no details found");
  EXPECT_EQ(IshdCountryDetails("723403", "US", ranges), "700000-799999     NORTH AMERICA US     UNITED STATES");
  // Taken as a number, 13958 would land in the 010000-019999 row, yet no range answers here and
  // the country code decides: GM gives its row without the range, US gives its own text, and XX
  // gives nothing.
  EXPECT_EQ(IshdCountryDetails("13958 ", "US", ranges), "US     United States");
  EXPECT_EQ(IshdCountryDetails("13958 ", "GM", ranges), "EUROPE GM     GERMANY");
  EXPECT_EQ(IshdCountryDetails("13958 ", "XX", ranges), "no details found");
}

}  // namespace
}  // namespace wendlor
