/*
 * Moves the recorder's settings between the shared settings object and one of two stores, driven
 * by the field tables kStateFields and kKeyFields. TableMode picks the store: the options table
 * when optionsMode or optionsFilePath is set, else a registry key of the current user. A null key
 * carries that choice down through ReadFields and WriteFields to the option calls. Import and
 * export switch optionsMode between their loads and saves, so the settings object itself carries
 * the values between file and registry.
 */
#include "recorder/settings/RecorderSettings.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <variant>
#include <vector>

#include "platform/base/Bytes.h"
#include "platform/registry/Registry.h"
#include "recorder/settings/OptionsFile.h"
#include "recorder/settings/PersonalFolder.h"
#include "recorder/settings/RegistryHelpers.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

using S = RecorderSettings;
using NumberField = int32_t S::*;
using RateField = double S::*;  // frames per second, stored × 1000
using TextField = std::string S::*;

// One setting: its stored name and the member it fills. The member's type picks the stored form: a
// number as it is, a rate times 1000, a text as REG_SZ. A text field must have a textBuffer above
// 0, since that sizes the buffer it is read into.
struct Field {
  const char* name;
  std::variant<NumberField, RateField, TextField> member;
  uint32_t textBuffer = 0;   // texts longer than this buffer (with their zero) are not taken
  bool nonEmpty = false;     // an empty text is not taken
  bool saved = true;
};

// In the order they are saved, so that an export appends new names in that order.
const Field kStateFields[] = {
    {"Compressor", &S::Compressor},
    {"StartX", &S::StartX},
    {"StartY", &S::StartY},
    {"Width", &S::Width},
    {"Height", &S::Height},
    {"MaxBpp", &S::MaxBpp},
    {"WinX", &S::WinX},
    {"WinY", &S::WinY},
    {"WndHide", &S::WndHide},
    {"IncFilename", &S::IncFilename},
    {"RecSound", &S::RecSound},
    {"ShowRect", &S::ShowRect},
    {"BlinkRect", &S::BlinkRect},
    {"UseLayeredCapture", &S::UseLayeredCapture},
    {"SoundDevID", &S::SoundDevID},
    {"SoundChannels", &S::SoundChannels},
    {"SoundSampRate", &S::SoundSampRate},
    {"SoundSampSize", &S::SoundSampSize},
    {"FPS", &S::FPS},
    {"FPSPlay", &S::FPSPlay},
    {"Compress", &S::Compress},
    {"KeyFrames", &S::KeyFrames},
    {"CursFrame", &S::CursFrame},
    {"AVIFileName", &S::AVIFileName, 260, true},
    {"RecordCursor", &S::RecordCursor},
    {"AddStarburst", &S::AddStarburst},
    {"StarSize", &S::StarSize},
    {"LClickColor", &S::LClickColor},
    {"RClickColor", &S::RClickColor},
    {"ClickVolume", &S::ClickVolume},
    {"SizeMult4", &S::SizeMult4, 0, false, false},  // read, never written
};

// A Desc text holds at most 59 characters besides its zero; a longer stored one leaves the setting
// as it was.
const Field kKeyFields[] = {
    {"Start Key", &S::StartKey},
    {"Start Mod", &S::StartMod},
    {"Start Desc", &S::StartDesc, 60},
    {"Pause Key", &S::PauseKey},
    {"Pause Mod", &S::PauseMod},
    {"Pause Desc", &S::PauseDesc, 60},
    {"SingleShot Key", &S::SingleShotKey},
    {"SingleShot Mod", &S::SingleShotMod},
    {"SingleShot Desc", &S::SingleShotDesc, 60},
    {"LockPan Key", &S::LockPanKey},
    {"LockPan Mod", &S::LockPanMod},
    {"LockPan Desc", &S::LockPanDesc, 60},
    {"Pan Modifiers", &S::PanModifiers},
    {"Pan Locked", &S::PanLocked},
};

// Import and export set optionsMode only for a part of their work; a set optionsFilePath keeps the
// table in use throughout.
bool TableMode() { return optionsMode || !optionsFilePath.empty(); }

// A stored value of another type or size than its setting's keeps the setting as it is.
bool ReadDword(const registry::Key* key, const char* name, int32_t& out) {
  // Room for exactly one DWORD: a longer value fails the query, and the checks of type and size
  // refuse a text or a shorter value, all before out is touched.
  unsigned char data[4];
  uint32_t type = 0, size = sizeof data;
  if (QueryOptionValue(key, name, &type, data, &size) != 0 || type != registry::kRegDword || size != 4) {
    return false;
  }
  out = base::LoadI32(data);
  return true;
}

void ReadFields(const registry::Key* key, const Field* begin, const Field* end) {
  for (const Field* f = begin; f != end; ++f) {
    if (const auto* number = std::get_if<NumberField>(&f->member)) {
      ReadDword(key, f->name, settings.*(*number));
    } else if (const auto* rate = std::get_if<RateField>(&f->member)) {
      int32_t stored = 0;
      // Taken as unsigned, so a stored value cannot give a negative rate: 15000 becomes 15.0
      // frames per second.
      if (ReadDword(key, f->name, stored)) settings.*(*rate) = static_cast<uint32_t>(stored) / 1000.0;
    } else {
      // The buffer is the limit: with 260, AVIFileName takes 259 characters and the zero. A longer
      // text fails the query and the setting stays.
      std::vector<char> buffer(f->textBuffer);
      uint32_t type = 0, size = f->textBuffer;
      if (QueryOptionValue(key, f->name, &type, buffer.data(), &size) != 0 || type != registry::kRegSz) continue;
      // Cut at the first zero, or at size when the stored text has none.
      std::string text(buffer.data(), strnlen(buffer.data(), size));
      if (f->nonEmpty && text.empty()) continue;
      settings.*std::get<TextField>(f->member) = std::move(text);
    }
  }
}

void WriteDword(registry::Key* key, const char* name, int32_t value) {
  std::string data;
  base::AppendI32(data, value);
  SetOptionValue(key, name, registry::kRegDword, data.data(), 4);
}

void WriteText(registry::Key* key, const char* name, const std::string& text) {
  // The count includes the terminating zero, which belongs to a REG_SZ value.
  SetOptionValue(key, name, registry::kRegSz, text.c_str(), uint32_t(text.size() + 1));
}

void WriteFields(registry::Key* key, const Field* begin, const Field* end) {
  for (const Field* f = begin; f != end; ++f) {
    if (!f->saved) continue;
    if (const auto* number = std::get_if<NumberField>(&f->member)) {
      WriteDword(key, f->name, settings.*(*number));
    } else if (const auto* rate = std::get_if<RateField>(&f->member)) {
      // Adding 0.5 before the cast rounds a positive rate to the nearest thousandth: 12.3456 is
      // stored as 12346. The clamp is needed because converting a double outside the range of
      // int32_t is undefined.
      const double stored = std::clamp(settings.*(*rate) * 1000.0 + 0.5, -2147483648.0, 2147483647.0);
      WriteDword(key, f->name, static_cast<int32_t>(stored));
    } else {
      WriteText(key, f->name, settings.*std::get<TextField>(f->member));
    }
  }
}

template <size_t N>
void Load(const char* subkey, const Field (&fields)[N]) {
  if (TableMode()) {
    ReadFields(nullptr, fields, fields + N);
    return;
  }
  const registry::Key key = registry::Key::Open(registry::Root::CurrentUser, RecorderSettingsKey(subkey));
  // A key that cannot be opened, such as one not yet made, leaves the settings as they are.
  if (key.IsOpen()) ReadFields(&key, fields, fields + N);
}

// Opens (creating) the key to save into; none in table mode. False when it cannot be opened.
bool OpenForSaving(const char* subkey, registry::Key& key) {
  // The key stays closed here, so in table mode the callers must pass a null key on and not this
  // one.
  if (TableMode()) return true;
  key = registry::Key::Create(registry::Root::CurrentUser, RecorderSettingsKey(subkey));
  return key.IsOpen();
}

}  // namespace

std::string RecorderSettingsKey(const std::string& subkey) {
  std::string path = "SOFTWARE\\Fenmarch\\" + applicationName;
  if (!subkey.empty()) path += "\\" + subkey;
  return path;
}

void RestoreDefaultSettings() {
  std::string folder = PersonalFolder();
  if (!folder.empty() && folder.back() != '/') {
    (void)::chdir(folder.c_str());
    folder += '/';
  }
  RecorderSettings defaults;
  defaults.MaxBpp = settings.MaxBpp;
  defaults.LockPanDesc = settings.LockPanDesc;
  // Without a personal folder, folder is empty and the name is just clip.avi, relative to the
  // current folder.
  defaults.AVIFileName = folder + "clip.avi";
  settings = std::move(defaults);
}

void LoadStateSettings() { Load("State", kStateFields); }
void LoadKeySettings() { Load("Keys", kKeyFields); }

void SaveStateSettings() {
  registry::Key key;
  if (!OpenForSaving("State", key)) return;
  registry::Key* target = TableMode() ? nullptr : &key;
  // The program folder, for installers; a value without a name has no line in the options file.
  if (target != nullptr) WriteText(target, "", programFolder);
  WriteFields(target, std::begin(kStateFields), std::end(kStateFields));
}

void SaveKeySettings() {
  registry::Key key;
  if (!OpenForSaving("Keys", key)) return;
  WriteFields(TableMode() ? nullptr : &key, std::begin(kKeyFields), std::end(kKeyFields));
}

// The file's values are laid over the settings in memory and then the whole set is saved, so a
// name the file lacks is written with its current value. A failed read returns before the settings
// or the registry are touched.
bool ImportOptionsFile() {
  if (ReadOptionsFile(nullptr) == 0) return false;
  optionsMode = true;
  LoadStateSettings();
  LoadKeySettings();
  FreeOptions();
  // Off before the saves, which would otherwise go to the table and not to the registry.
  optionsMode = false;
  SaveStateSettings();
  SaveKeySettings();
  return true;
}

// The loads come before optionsMode is set, or they would read the table. The result of the file
// read is not needed: a missing file leaves an empty table, to which the saves append every name
// in field order.
bool ExportOptionsFile() {
  LoadStateSettings();
  LoadKeySettings();
  ReadOptionsFile(nullptr);  // names the file and keeps the lines already in it
  optionsMode = true;
  SaveStateSettings();
  SaveKeySettings();
  // A null path means the file just read, since ReadOptionsFile remembers its path even when the
  // read fails.
  const int done = WriteOptionsFile(true, nullptr);
  optionsMode = false;
  return done == 1;
}

}  // namespace reelsp2
