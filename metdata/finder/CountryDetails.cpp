/*
 * Turns a station ID, or for short IDs the country code, into one display line by scanning the
 * country table from element 1. The first match wins, so table order decides between overlapping
 * ranges.
 */
#include "metdata/finder/CountryDetails.h"

#include "platform/base/Text.h"

namespace wendlor {

namespace {
const std::string kGap(5, ' ');
}

std::string IswoCountryDetails(const std::string& id, const CountryTable& countryRanges) {
  for (size_t k = 1; k <= countryRanges.Upper(); ++k) {
    const CountryRange& range = countryRanges[k];
    // Both bounds are inclusive.
    if (range.idLow <= id && range.idHigh >= id)
      return range.idLow + "-" + range.idHigh + kGap + base::Trim(range.group) + kGap + base::Trim(range.countryName);
  }
  return kNoCountryDetails;
}

std::string IshdCountryDetails(const std::string& id, const std::string& country, const CountryTable& countryRanges) {
  if (base::Trim(id).size() > 5) return IswoCountryDetails(id, countryRanges);
  std::string code = base::Trim(country);
  for (size_t k = 1; k <= countryRanges.Upper(); ++k) {
    const CountryRange& range = countryRanges[k];
    if (range.group.find(code) == std::string::npos) continue;
    // The fixed text replaces the group and name stored in the table, but still needs some group
    // that contains "US".
    if (code == "US") return "US" + kGap + "United States";
    return base::Trim(range.group) + kGap + base::Trim(range.countryName);
  }
  return kNoCountryDetails;
}

}  // namespace wendlor
