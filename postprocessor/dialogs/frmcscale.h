#pragma once
// "Continuous Color Scale": a window's band table as up to nine slots of range text and colour,
// with the list of breaks, Add and Delete, the default table and Change all windows. Every edit
// goes into the window's table at once; there is no Cancel.
#include <array>
#include <memory>

#include "platform/base/Array1.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"

namespace vesk::dialogs {

class frmcolors;

class frmcscale : public forms::Form {
 public:
  // palette: the category palette a swatch opens.
  explicit frmcscale(frmcolors& palette);

  void ShowModal() { Form::ShowModal(); }
  void Hide() { Form::Hide(); }
  frmcolors& Palette() { return m_palette; }
  // The range editor: the slots' frame, the list and its caption, Add and Delete.
  void ShowRangeEditor(bool visible);

  forms::CheckBox chkdefault, chkall;
  std::array<std::unique_ptr<forms::Label>, 9> Lblslot, Lblcolor;
  forms::Line Line1, Line2, Line3, Line4;
  forms::Label Label1;
  forms::ListBox cstlist;
  forms::CommandButton cmdadd, cmddel, Command1;
  // The band shown in slot s (0..8) is at element s + 1; valid while the dialog is open.
  base::Array1<int16_t> slotBand{9};

 private:
  frmcolors& m_palette;
};

}  // namespace vesk::dialogs
