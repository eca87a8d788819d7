#pragma once
// Writes portfolio files of any of the 29 versions for tests, line by line as the file format lists
// them, with the values a test gives for each line. Kept apart from the program's own tables, so a
// fixture can show a fault in them.
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

enum class FixtureAbsent { Always, Kept, Value, Empty };

// One line of a block: its number in the format's table, its key, the version from which files
// have it, and what an older file leaves in the field.
struct PortfolioFixtureLine {
  int line;
  const char* key;
  int fromVersion;
  FixtureAbsent absent;
  double absentValue;
};

// The 95 table lines of a window block and the 23 of an item block, each once (the writer
// repeats lines 63 to 65, 85 and 86).
const std::vector<PortfolioFixtureLine>& PortfolioWindowLines();
const std::vector<PortfolioFixtureLine>& PortfolioItemLines();

// "FMT2" .. "FMTV" for versions 1 .. 29.
std::string PortfolioVersionTag(int version);

// The value text of window w's line (k: 1..8 for the band lines 63 to 65, 1..15 for 85 and 86,
// else 0), or of item i's line.
using WindowLineValue = std::function<std::string(int w, int line, int k)>;
using ItemLineValue = std::function<std::string(int i, int line)>;

// A whole file of the version, CR LF ended: the tag, the unit line (version 2 and up), six window
// blocks (the smoothing lines only for windows whose line 1 is 1, or 5 from version 8), the item
// count and the item blocks. Lines the version lacks are left out.
std::string PortfolioFixture(int version, const std::string& units, const WindowLineValue& window,
                             int itemCount, const ItemLineValue& item);

}  // namespace testsupport
