/*
 * Edits the output file, compressor and rate settings, with handlers that write to the shared
 * settings and a Refresh that shows them again while ignoreEvents holds the handlers back. Typing
 * a capture rate copies it to the playback rate, and the numbers are stored only when a field
 * loses the focus. Each comparison of the two rates goes through CoupleSound to the Sound tab. The
 * compressor entries come from the dialog's list, whose order the combo box must share because a
 * selection is looked up by index.
 */
#include "recorder/app/CMyPropertyPage3.h"

#include <limits>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/forms/ScopedFlag.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/app/PageFields.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

CMyPropertyPage3::CMyPropertyPage3(CReelspanDlg& dialog)
    : TabPage(dialog, LoadResString(143), "AVI_File_Options"),
      lblFileName(Window(), "File:"),
      txtFileName(Window()),
      cmdBrowse(Window(), "&Browse..."),
      cmdOpenFolder(Window(), "&Open Folder"),
      chkIncFilename(Window(), "&Number the files of successive recordings"),
      lblCompressor(Window(), "Compressor:"),
      cboCompressor(Window()),
      cmdConfigure(Window(), "Confi&gure..."),
      lblQuality(Window(), "Quality:"),
      lblKeyFrames(Window(), "Key frame every:"),
      lblCaptureRate(Window(), "Capture rate (fps):"),
      lblPlaybackRate(Window(), "Playback rate (fps):"),
      lblInterval(Window(), "Grab the screen every (frames):"),
      txtQuality(Window()),
      txtKeyFrames(Window()),
      txtCaptureRate(Window()),
      txtPlaybackRate(Window()),
      txtInterval(Window()),
      chk24Bit(Window(), "&Limit the capture depth to 24 bits"),
      m_dialog(dialog) {
  Window().SetTwipsPerUnit(15);
  lblFileName.Move(12, 12, 40, 18);
  txtFileName.Move(52, 10, 340, 22);
  cmdBrowse.Move(52, 36, 100, 24);
  cmdOpenFolder.Move(158, 36, 100, 24);
  chkIncFilename.Move(12, 64, 380, 20);
  lblCompressor.Move(12, 90, 80, 18);
  cboCompressor.Move(92, 86, 204, 24);
  cmdConfigure.Move(302, 86, 90, 24);
  forms::Label* labels[] = {&lblQuality, &lblKeyFrames, &lblCaptureRate, &lblPlaybackRate};
  forms::TextBox* boxes[] = {&txtQuality, &txtKeyFrames, &txtCaptureRate, &txtPlaybackRate};
  for (int i = 0; i < 4; ++i) {
    // The fields fill two columns row by row: i = 2, the capture rate, gets row 1 and column 0, so
    // its label is at 12 and 120 + 28 = 148.
    const int row = i / 2, column = i % 2;
    labels[i]->Move(12 + column * 200, 120 + row * 28, 130, 18);
    boxes[i]->Move(142 + column * 200, 118 + row * 28, 50, 22);
  }
  lblInterval.Move(12, 176, 200, 18);
  txtInterval.Move(212, 174, 50, 22);
  chk24Bit.Move(12, 198, 380, 18);
  // No compressor here has a configuration dialog of its own.
  cmdConfigure.SetEnabled(false);

  txtFileName.LostFocus = [this] {
    if (!ignoreEvents) settings.AVIFileName = txtFileName.Text();
  };
  chkIncFilename.Click = [this] {
    if (!ignoreEvents) settings.IncFilename = chkIncFilename.Value();
  };
  txtQuality.LostFocus = [this] {
    if (ignoreEvents) return;
    // The full int32_t range is passed, so no quality number is refused for its size.
    if (auto v = ReadIntField(txtQuality, settings.Compress, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max())) settings.Compress = *v;
  };
  txtKeyFrames.LostFocus = [this] {
    if (ignoreEvents) return;
    if (auto v = ReadIntField(txtKeyFrames, settings.KeyFrames, 0, 100)) settings.KeyFrames = *v;
  };
  txtInterval.LostFocus = [this] {
    if (ignoreEvents) return;
    if (auto v = ReadIntField(txtInterval, settings.CursFrame, 1, 100)) settings.CursFrame = *v;
  };
  txtCaptureRate.LostFocus = [this] {
    if (ignoreEvents) return;
    // A refusal's box takes the focus from the next field, likely the playback rate that still
    // holds the copied rate: it is put back here, not refused a second time.
    forms::ScopedFlag guard(ignoreEvents, true);
    // The playback rate came with the capture rate typed; a refused one takes it back too.
    if (auto v = ReadRateField(txtCaptureRate, settings.FPS)) {
      // The capture rate is stored on its own, so a playback rate that cannot be read leaves the
      // new capture rate in place and keeps the old FPSPlay.
      settings.FPS = *v;
      if (auto play = ReadRateField(txtPlaybackRate, settings.FPSPlay)) settings.FPSPlay = *play;
    } else {
      txtPlaybackRate.SetText(RateText(settings.FPSPlay));
    }
    // Compares the stored rates, not the texts, and so corrects what was shown during typing if an
    // entry was refused.
    CoupleSound(settings.FPS == settings.FPSPlay);
  };
  txtPlaybackRate.LostFocus = [this] {
    if (ignoreEvents) return;
    if (auto v = ReadRateField(txtPlaybackRate, settings.FPSPlay)) settings.FPSPlay = *v;
    CoupleSound(settings.FPS == settings.FPSPlay);
  };
  txtCaptureRate.Change = [this] {
    // Runs at each change of the text, so a different playback rate has to be entered after the
    // capture rate or it is overwritten.
    if (!ignoreEvents) txtPlaybackRate.SetText(txtCaptureRate.Text());
  };
  txtPlaybackRate.Change = [this] {
    if (!ignoreEvents) {
      // During typing the settings still hold the old rates, so the texts are compared, as numbers
      // rather than as strings.
      CoupleSound(base::ReadNumber(txtCaptureRate.Text()) == base::ReadNumber(txtPlaybackRate.Text()));
    }
  };
  cboCompressor.Click = [this] {
    const auto& list = m_dialog.CompressorList();
    // The index may be negative when nothing is selected, so it is tested before the cast to
    // size_t, which would turn -1 into a huge number.
    if (!ignoreEvents && cboCompressor.ListIndex() >= 0 && size_t(cboCompressor.ListIndex()) < list.size()) {
      settings.Compressor = int32_t(list[size_t(cboCompressor.ListIndex())].fourcc);
    }
  };
  chk24Bit.Click = [this] {
    if (ignoreEvents) return;
    // The order matters: the new depth is stored first, then the dialog's list and the combo box
    // are emptied. Refresh fills the box only when it has no entries, so without the Clear it
    // would keep the old ones.
    settings.MaxBpp = chk24Bit.Value() != 0 ? 24 : 0;
    m_dialog.EmptyCompressorList();
    cboCompressor.Clear();
    Refresh();
  };
  cmdBrowse.Click = [this] {
    base::FileDialogRequest request;
    request.mode = base::FileDialogMode::Save;
    request.filter = "AVI Files (*.avi)|*.avi|All Files|*.*";
    request.fileName = settings.AVIFileName;
    request.overwritePrompt = false;
    if (auto path = base::ChooseFile(request)) {
      settings.AVIFileName = *path;
      // The setting already has the path, so the text box is filled with its handlers held back.
      forms::ScopedFlag guard(ignoreEvents, true);
      txtFileName.SetText(*path);
    }
  };
  cmdOpenFolder.Click = [this] {
    const auto end = settings.AVIFileName.find_last_of('/');
    // The slash is kept: "/video/clip.avi" opens "/video/", and a bare "clip.avi" opens "./".
    m_dialog.OpenWithDesktop(end == std::string::npos ? "./" : settings.AVIFileName.substr(0, end + 1));
  };
  Refresh();
}

void CMyPropertyPage3::CoupleSound(bool ratesEqual) {
  // Does nothing while the dialog has no Sound page.
  if (m_dialog.soundPage) m_dialog.soundPage->ShowRecordSound(ratesEqual);
}

void CMyPropertyPage3::Refresh() {
  forms::ScopedFlag guard(ignoreEvents, true);
  // Only exactly 24 ticks the box. Any other stored depth shows it clear and is left unchanged.
  chk24Bit.SetValue(settings.MaxBpp == 24 ? 1 : 0);
  txtFileName.SetText(settings.AVIFileName);
  txtCaptureRate.SetText(RateText(settings.FPS));
  txtPlaybackRate.SetText(RateText(settings.FPSPlay));
  chkIncFilename.SetValue(settings.IncFilename != 0 ? 1 : 0);
  CoupleSound(settings.FPS == settings.FPSPlay);
  txtKeyFrames.SetText(std::to_string(settings.KeyFrames));
  txtInterval.SetText(std::to_string(settings.CursFrame));
  txtQuality.SetText(std::to_string(settings.Compress));
  const auto& list = m_dialog.CompressorList();
  // Later refreshes find the box filled and add nothing, which avoids duplicate entries.
  if (cboCompressor.ListCount() == 0) {
    for (const CompressorItem& item : list) cboCompressor.AddItem(item.text);
  }
  // A stored code no longer installed shows the first entry and stays stored.
  int selected = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].fourcc == uint32_t(settings.Compressor)) {
      selected = int(i);
      break;
    }
  }
  // The guard is still raised here, so selecting the first entry for a code that was not found
  // cannot overwrite settings.Compressor through the Click handler.
  cboCompressor.SetListIndex(selected);
}

}  // namespace reelsp2
