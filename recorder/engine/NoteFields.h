#pragma once
// The attributes a note stores, by their stored names and in the notes file's order: the one list
// the Notes key and the notes file both walk.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "recorder/engine/CNoteAtt.h"

namespace reelsp2 {

enum class NoteFieldKind {
  Text,
  Color,   // hexadecimal in the file
  Number,
  Font,    // one value in the key; a line a part in the file, its names led by the field's
  Place,   // as Font
  HotKey,  // the key's value carries the modifiers in its high word
  HotKeyMod,  // the key's value carries the pass bits in its high word
};

struct NoteField {
  std::string_view name;
  NoteFieldKind kind;
  uint32_t CNoteAtt::*color = nullptr;  // Color only
  int32_t CNoteAtt::*number = nullptr;  // Number only
};

// HotKey comes before HotKeyMod: a key without HotKeyMod takes the modifiers from HotKey's value.
inline constexpr std::array<NoteField, 15> kNoteFields{{
    {"Text", NoteFieldKind::Text},
    {"BackColor", NoteFieldKind::Color, &CNoteAtt::BackColor},
    {"FrameColor", NoteFieldKind::Color, &CNoteAtt::FrameColor},
    {"FontColor", NoteFieldKind::Color, &CNoteAtt::FontColor},
    {"FrameWidth", NoteFieldKind::Number, nullptr, &CNoteAtt::FrameWidth},
    {"Topmost", NoteFieldKind::Number, nullptr, &CNoteAtt::Topmost},
    {"Visible", NoteFieldKind::Number, nullptr, &CNoteAtt::Visible},
    {"Movable", NoteFieldKind::Number, nullptr, &CNoteAtt::Movable},
    {"Font", NoteFieldKind::Font},
    {"PosSize", NoteFieldKind::Place},
    {"HotKey", NoteFieldKind::HotKey},
    {"HotKeyMod", NoteFieldKind::HotKeyMod},
    {"TimeChk", NoteFieldKind::Number, nullptr, &CNoteAtt::TimeChk},
    {"Timeout", NoteFieldKind::Number, nullptr, &CNoteAtt::Timeout},
    {"PassKey", NoteFieldKind::Number, nullptr, &CNoteAtt::PassKey},
}};
// The text comes first: without it a stored note is none.
inline constexpr size_t kNoteTextField = 0;
static_assert(kNoteFields[kNoteTextField].kind == NoteFieldKind::Text);

}  // namespace reelsp2
