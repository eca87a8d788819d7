#pragma once
// The AVI-file tab: the file and its numbered names, the compressor with its quality and key
// frames, the capture and playback rates, the screen-capture interval and the 24-bit limit.
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "recorder/app/TabPage.h"

namespace reelsp2 {

class CReelspanDlg;

class CMyPropertyPage3 : public TabPage {
 public:
  explicit CMyPropertyPage3(CReelspanDlg& dialog);

  // RefreshAviFilePage.
  void Refresh() override;

  forms::Label lblFileName;
  forms::TextBox txtFileName;       // 1020: AVIFileName
  forms::CommandButton cmdBrowse;   // 1027
  forms::CommandButton cmdOpenFolder;  // 1032
  forms::CheckBox chkIncFilename;   // 1022
  forms::Label lblCompressor;
  forms::ComboBox cboCompressor;    // 1058: Compressor
  forms::CommandButton cmdConfigure;  // 1092
  forms::Label lblQuality, lblKeyFrames, lblCaptureRate, lblPlaybackRate, lblInterval;
  forms::TextBox txtQuality;        // 1026: Compress
  forms::TextBox txtKeyFrames;      // 1025: KeyFrames, 0 to 100
  forms::TextBox txtCaptureRate;    // 1021: FPS
  forms::TextBox txtPlaybackRate;   // 1023: FPSPlay
  forms::TextBox txtInterval;       // 1033: CursFrame, 1 to 100
  forms::CheckBox chk24Bit;         // 1141: MaxBpp 24

 private:
  // The Sound tab's check box, usable only while both rates are equal.
  void CoupleSound(bool ratesEqual);

  CReelspanDlg& m_dialog;
  bool ignoreEvents = false;
};

}  // namespace reelsp2
