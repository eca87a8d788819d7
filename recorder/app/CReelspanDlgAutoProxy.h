#pragma once
// The recorder's automation object: every property a setting, every method a command of the main
// dialog, its tabs or the screen notes. One object serves the one client that created it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/AutomationServer.h"

namespace reelsp2 {

class CReelspanDlg;

class CReelspanDlgAutoProxy {
 public:
  // The dialog keeps a pointer back to its proxy while the object lives.
  explicit CReelspanDlgAutoProxy(CReelspanDlg& dialog);
  ~CReelspanDlgAutoProxy();
  CReelspanDlgAutoProxy(const CReelspanDlgAutoProxy&) = delete;
  CReelspanDlgAutoProxy& operator=(const CReelspanDlgAutoProxy&) = delete;

  // One call of a member; the members that wait for the user answer when the user is done.
  void Invoke(const std::shared_ptr<automation::IncomingCall>& call);

 private:
  automation::Value Get(int32_t dispid) const;
  void Put(int32_t dispid, const automation::Value& value);
  void CallMethod(const std::shared_ptr<automation::IncomingCall>& call);
  // The members of one note, by its number from 1.
  void CallNoteMethod(const std::shared_ptr<automation::IncomingCall>& call);

  CReelspanDlg& m_dialog;
};

// The stored sound format of a requested one: 8 bits below 16, else 16; the rate raised to the
// next of 8000, 11025, 22050 and 44100 (44100 above 22050).
int32_t AutomationSampleSize(int32_t bits);
int32_t AutomationSampleRate(int32_t rate);
// The four-character code of a compressor's name: its first four characters, blanks after a
// shorter one, 0 for none; and back, up to the first zero byte.
int32_t CompressorCode(const std::string& name);
std::string CompressorName(int32_t code);

}  // namespace reelsp2
