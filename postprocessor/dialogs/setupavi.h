#pragma once
// "Setup AVI recording": the file, the screen area with a preview of each choice, the replay rate
// and the Borderless composition of an AVI recording. OK and Cancel hide the dialog, so its
// controls keep their state from one recording to the next.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/SurfaceView.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/dialogs/RecordingArea.h"

namespace vesk {

class setupavi : public forms::Form {
 public:
  setupavi();

  // The place of the plot window whose command opened the dialog (its present place) and the
  // stored places of the windows that have a plot type: what the previews show and OK records.
  void SetWindows(const dialogs::TwipsRect& window, const std::vector<dialogs::TwipsRect>& typedWindows);
  void DrawPreviews();
  dialogs::RecordingAreaOption SelectedArea() const;
  bool Borderless() const { return chkborderless.Value() == 1; }

  // Box k = 1..5 selects area k - 1.
  void Picture_Click(int k);
  void lblfile_Click();
  void cmdok_Click();
  void cmdcancel_Click();

  // The plot windows supply the program's file chooser for another AVI file.
  std::function<void()> chooseFile;

  forms::Label AVI, lblfile, Label1;
  forms::Panel Frame1;
  std::array<std::unique_ptr<forms::OptionButton>, 5> optrecarea;
  // The previews' pictures, declared before the boxes that show them.
  std::array<std::unique_ptr<graphics::Surface>, 5> previewPictures;
  std::array<std::unique_ptr<forms::SurfaceView>, 5> Picture;  // Picture1 .. Picture5
  forms::Label Label5;
  forms::ListBox lstrate;
  forms::CheckBox chkborderless;
  forms::CommandButton cmdok, cmdcancel;

 private:
  forms::Label m_frame1Caption;
  dialogs::TwipsRect m_window;
  dialogs::TwipsRect m_bounds;
  std::vector<dialogs::TwipsRect> m_typedWindows;
};

}  // namespace vesk
