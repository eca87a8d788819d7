// The values that the formulas of an .xls workbook last computed. FreeXL reads every other cell
// but gives a formula's cell as empty, so the workbook stream is walked here for its FORMULA
// records: the compound file is followed to the "Workbook" stream ("Book" in the older BIFF5
// workbooks), whose BOUNDSHEET records name the sheets and whose FORMULA records, sheet by sheet,
// carry the results. BIFF5 and BIFF8 lay FORMULA out alike; their texts differ.
#include <cstring>
#include <fstream>

#include "platform/base/Text.h"
#include "platform/spreadsheet/WorkbookSource.h"

namespace spreadsheet {
namespace {

constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr int64_t kMaxFileBytes = 1LL << 30;

using Bytes = std::vector<unsigned char>;

uint16_t U16(const Bytes& b, size_t at) { return at + 2 <= b.size() ? static_cast<uint16_t>(b[at] | b[at + 1] << 8) : 0; }
uint32_t U32(const Bytes& b, size_t at) {
  return at + 4 <= b.size() ? static_cast<uint32_t>(U16(b, at) | static_cast<uint32_t>(U16(b, at + 2)) << 16) : 0;
}

// The compound file's sectors, FAT and directory, enough to take one stream out whole.
class CompoundFile {
 public:
  explicit CompoundFile(Bytes file) : m_file(std::move(file)) {}

  bool Stream(std::u16string_view name, Bytes& out) {
    const uint16_t shift = U16(m_file, 0x1E);
    if (shift != 9 && shift != 12) return false;
    m_sectorSize = size_t{1} << shift;
    const size_t perSector = m_sectorSize / 4;
    // The FAT's own sectors: 109 in the header, then the DIFAT chain, each sector's last entry
    // naming the next.
    std::vector<uint32_t> fatSectors;
    const uint32_t fatCount = U32(m_file, 0x2C);
    for (size_t i = 0; i < 109 && fatSectors.size() < fatCount; ++i) fatSectors.push_back(U32(m_file, 0x4C + 4 * i));
    for (uint32_t difat = U32(m_file, 0x44), guard = 0; difat < kEndOfChain - 2 && fatSectors.size() < fatCount &&
                                                         guard < m_file.size() / m_sectorSize;
         ++guard) {
      const size_t at = Offset(difat);
      for (size_t i = 0; i + 1 < perSector && fatSectors.size() < fatCount; ++i) fatSectors.push_back(U32(m_file, at + 4 * i));
      difat = U32(m_file, at + m_sectorSize - 4);
    }
    for (uint32_t sector : fatSectors) {
      const size_t at = Offset(sector);
      if (at + m_sectorSize > m_file.size()) return false;
      for (size_t i = 0; i < perSector; ++i) m_fat.push_back(U32(m_file, at + 4 * i));
    }
    Bytes directory;
    if (!Chain(U32(m_file, 0x30), m_fat, m_sectorSize, m_file, [&](size_t at) { return Offset(static_cast<uint32_t>(at)); },
               directory)) {
      return false;
    }
    for (size_t entry = 0; entry + 128 <= directory.size(); entry += 128) {
      const uint16_t nameBytes = U16(directory, entry + 0x40);
      std::u16string entryName;
      for (size_t i = 0; i + 2 < nameBytes && i < 64; i += 2) entryName.push_back(static_cast<char16_t>(U16(directory, entry + i)));
      if (entryName != name || directory[entry + 0x42] != 2) continue;
      const uint32_t start = U32(directory, entry + 0x74), size = U32(directory, entry + 0x78);
      if (size >= U32(m_file, 0x38)) {
        if (!Chain(start, m_fat, m_sectorSize, m_file, [&](size_t at) { return Offset(static_cast<uint32_t>(at)); }, out)) {
          return false;
        }
      } else {
        // A small stream lives in the mini stream, itself the root entry's stream.
        Bytes miniFatBytes, miniStream;
        if (!Chain(U32(m_file, 0x3C), m_fat, m_sectorSize, m_file, [&](size_t at) { return Offset(static_cast<uint32_t>(at)); },
                   miniFatBytes) ||
            !Chain(U32(directory, 0x74), m_fat, m_sectorSize, m_file,
                   [&](size_t at) { return Offset(static_cast<uint32_t>(at)); }, miniStream)) {
          return false;
        }
        std::vector<uint32_t> miniFat;
        for (size_t i = 0; i + 4 <= miniFatBytes.size(); i += 4) miniFat.push_back(U32(miniFatBytes, i));
        const uint16_t miniShift = U16(m_file, 0x20);
        if (miniShift < 6 || miniShift > shift) return false;
        const size_t miniSize = size_t{1} << miniShift;
        if (!Chain(start, miniFat, miniSize, miniStream, [&](size_t at) { return at * miniSize; }, out)) return false;
      }
      out.resize(std::min<size_t>(out.size(), size));
      return true;
    }
    return false;
  }

 private:
  size_t Offset(uint32_t sector) const { return (static_cast<size_t>(sector) + 1) * m_sectorSize; }

  // The sectors of a chain, in order, copied out; a chain that loops or leaves the file fails.
  template <class OffsetOf>
  static bool Chain(uint32_t start, const std::vector<uint32_t>& fat, size_t sectorSize, const Bytes& from,
                    OffsetOf offsetOf, Bytes& out) {
    out.clear();
    for (uint32_t sector = start, steps = 0; sector != kEndOfChain; sector = fat[sector]) {
      const size_t at = offsetOf(sector);
      if (sector >= fat.size() || ++steps > fat.size() || at + sectorSize > from.size()) return false;
      out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(at),
                 from.begin() + static_cast<std::ptrdiff_t>(at + sectorSize));
    }
    return true;
  }

  Bytes m_file;
  size_t m_sectorSize = 512;
  std::vector<uint32_t> m_fat;
};

constexpr uint16_t kBiff5 = 0x0500, kBiff8 = 0x0600;

// A BIFF8 text: 8-bit characters, or 16-bit ones when bit 0 of the flags is set.
std::string XlsText(const Bytes& b, size_t at, size_t count, bool wide) {
  std::string utf8;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t c = wide ? U16(b, at + 2 * i) : (at + i < b.size() ? b[at + i] : 0);
    if (c < 0x80) {
      utf8.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      utf8.push_back(static_cast<char>(0xC0 | c >> 6));
      utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      utf8.push_back(static_cast<char>(0xE0 | c >> 12));
      utf8.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return base::Utf8ToWin1252(utf8);
}

// A BIFF5 text: bytes of the workbook's code page, which is Windows-1252 like ours.
std::string Biff5Text(const Bytes& b, size_t at, size_t count) {
  if (at >= b.size()) return {};
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                     b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + count)));
}

std::string ErrorText(uint8_t code) {
  switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    default: return "#N/A";
  }
}

}  // namespace

bool ReadXlsFormulaResults(const std::string& path, std::map<std::string, std::vector<XlsFormulaResult>>& bySheet) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff length = file.tellg();
  if (!file || length <= 0 || length > kMaxFileBytes) return false;
  Bytes bytes(static_cast<size_t>(length));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), length)) return false;
  CompoundFile compound(std::move(bytes));
  Bytes stream;
  if (!compound.Stream(u"Workbook", stream) && !compound.Stream(u"Book", stream)) return false;

  std::map<uint32_t, std::string> sheetAt;  // stream offset of a sheet's BOF, its name
  std::vector<XlsFormulaResult>* sheet = nullptr;
  XlsFormulaResult* awaitingText = nullptr;  // a text result comes in the STRING record after it
  uint16_t version = 0;                      // of the workbook's first BOF
  for (size_t at = 0; at + 4 <= stream.size();) {
    const uint16_t type = U16(stream, at), size = U16(stream, at + 2);
    const size_t data = at + 4;
    if (data + size > stream.size()) break;
    if (type == 0x0085 && size >= 7) {  // BOUNDSHEET
      sheetAt[U32(stream, data)] = version == kBiff5 ? Biff5Text(stream, data + 7, stream[data + 6])
                                   : size >= 8       ? XlsText(stream, data + 8, stream[data + 6], stream[data + 7] & 1)
                                                     : std::string();
    } else if (type == 0x0809) {  // BOF: a sheet's records follow
      // Only the BIFF5 and BIFF8 layouts of the records below are known here.
      if (version == 0) version = U16(stream, data);
      if (version != kBiff5 && version != kBiff8) return at > 0;
      const auto found = sheetAt.find(static_cast<uint32_t>(at));
      sheet = found == sheetAt.end() ? nullptr : &bySheet[found->second];
      awaitingText = nullptr;
    } else if (type == 0x0006 && size >= 14 && sheet) {  // FORMULA
      XlsFormulaResult result{U16(stream, data), U16(stream, data + 2), CellKind::Number, 0, {}};
      if (U16(stream, data + 12) != 0xFFFF) {
        std::memcpy(&result.number, &stream[data + 6], 8);  // an IEEE double, little-endian as the host
      } else if (stream[data + 6] == 1) {
        result = {result.row, result.column, CellKind::Text, 0, stream[data + 8] ? "TRUE" : "FALSE"};
      } else if (stream[data + 6] == 2) {
        result = {result.row, result.column, CellKind::Error, 0, ErrorText(stream[data + 8])};
      } else {
        result.kind = CellKind::Text;  // a text, given next, or the empty text
      }
      sheet->push_back(result);
      awaitingText = stream[data + 6] == 0 && U16(stream, data + 12) == 0xFFFF ? &sheet->back() : nullptr;
    } else if (type == 0x0207 && size >= 2 && awaitingText) {  // STRING
      awaitingText->text = version == kBiff5 ? Biff5Text(stream, data + 2, U16(stream, data))
                           : size >= 3       ? XlsText(stream, data + 3, U16(stream, data), stream[data + 2] & 1)
                                             : std::string();
      awaitingText = nullptr;
    }
    at = data + size;
  }
  return true;
}

}  // namespace spreadsheet
