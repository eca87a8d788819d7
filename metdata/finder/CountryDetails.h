#pragma once
// The country line shown under the ISWO and ISHD lists for a selected station.
#include <string>

#include "metdata/finder/Catalogues.h"

namespace wendlor {

inline constexpr const char* kNoCountryDetails = "no details found";

// By the first range of the country list that holds the ID (compared as text).
std::string IswoCountryDetails(const std::string& id, const CountryTable& countryRanges);
// IDs of six characters by range; shorter (WBAN) IDs by the first group naming the country code.
std::string IshdCountryDetails(const std::string& id, const std::string& country, const CountryTable& countryRanges);

}  // namespace wendlor
