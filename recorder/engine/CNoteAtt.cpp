/*
 * Turns a note's font description into its 60 stored bytes and back, one field at a time, and
 * keeps the face name inside its fixed 32-byte array.
 */
#include "recorder/engine/CNoteAtt.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Bytes.h"

namespace reelsp2 {

std::string LogFont::Bytes() const {
  std::string b;
  for (const int32_t v : {lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight}) base::AppendI32(b, v);
  for (const uint8_t v : {lfItalic, lfUnderline, lfStrikeOut, lfCharSet, lfOutPrecision, lfClipPrecision, lfQuality,
                          lfPitchAndFamily}) {
    b.push_back(char(v));
  }
  // The whole array goes out, zeros included: 5 * 4 + 8 + 32 = 60 bytes, the offsets FromBytes
  // reads at.
  b.append(lfFaceName.data(), lfFaceName.size());
  return b;
}

LogFont LogFont::FromBytes(const unsigned char* b) {
  LogFont f;
  f.lfHeight = base::LoadI32(b);
  f.lfWidth = base::LoadI32(b + 4);
  f.lfEscapement = base::LoadI32(b + 8);
  f.lfOrientation = base::LoadI32(b + 12);
  f.lfWeight = base::LoadI32(b + 16);
  f.lfItalic = b[20];
  f.lfUnderline = b[21];
  f.lfStrikeOut = b[22];
  f.lfCharSet = b[23];
  f.lfOutPrecision = b[24];
  f.lfClipPrecision = b[25];
  f.lfQuality = b[26];
  f.lfPitchAndFamily = b[27];
  std::memcpy(f.lfFaceName.data(), b + 28, 32);
  f.lfFaceName[31] = 0;  // a stored name without its end stops at the field's end
  return f;
}

std::string LogFont::FaceName() const { return std::string(lfFaceName.data(), strnlen(lfFaceName.data(), 32)); }

void LogFont::SetFaceName(std::string_view name) {
  // Clearing first leaves no remains of a longer old name, which operator== and Bytes() would both
  // see; copying at most 31 characters keeps the closing zero.
  lfFaceName.fill(0);
  std::memcpy(lfFaceName.data(), name.data(), std::min<size_t>(name.size(), 31));
}

void ResetNoteAttributes(CNoteAtt& note) { note = CNoteAtt{}; }

}  // namespace reelsp2
