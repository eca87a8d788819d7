#pragma once
// The attributes of one screen note as the notes files and the Notes key hold them: colours as
// 0x00BBGGRR values, the font as the 60-byte font description, the place as a screen rectangle.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace reelsp2 {

// The font description of the stored notes, field for field in its stored byte order.
struct LogFont {
  int32_t lfHeight = 0;  // negative: the character height in pixels; 0: not chosen yet
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;  // 400 normal, 700 bold
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  std::array<char, 32> lfFaceName{};  // zero-terminated

  static constexpr size_t kBytes = 60;
  std::string Bytes() const;
  // bytes: kBytes of them.
  static LogFont FromBytes(const unsigned char* bytes);
  std::string FaceName() const;
  // Cut to 31 characters.
  void SetFaceName(std::string_view name);
  bool operator==(const LogFont&) const = default;
};

struct NoteRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const NoteRect&) const = default;
};

struct CNoteAtt {
  std::string Text;  // macros unexpanded; line breaks CR LF
  uint32_t BackColor = 0xFFFFFF;
  uint32_t FrameColor = 0;
  uint32_t FontColor = 0;
  int32_t FrameWidth = 1;
  LogFont Font;
  NoteRect PosSize;
  int32_t Topmost = 1;
  int32_t Visible = 0;
  int32_t Movable = 0;
  int32_t TimeChk = 0;  // 0 none, 1 hide after Timeout, 2 clear the key text after Timeout
  int32_t Timeout = 2000;  // ms
  uint16_t HotKey = 0;     // virtual-key code
  uint16_t HotKeyMod = 0;  // 1 Shift, 2 Ctrl, 4 Alt
  int32_t PassKey = 0;     // 1: the key goes on when it shows the note; 2: when it hides it

  // The holds-key flag, always that of the text.
  bool HoldsKeyMacro() const { return Text.find("%key%") != std::string::npos; }
  bool operator==(const CNoteAtt&) const = default;
};

void ResetNoteAttributes(CNoteAtt& note);

}  // namespace reelsp2
