/*
 * Declares the time picker as a thin layer of setters and getters over its controls, through which
 * the selected time can be read from the slider or the typed text and shown in the labels.
 */
#pragma once
// "Select Time": one output time of a run, picked by a typed day number or date.
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "postprocessor/dialogs/TimeSelection.h"

namespace vesk::dialogs {

class frmtime : public forms::Form {
 public:
  frmtime();

  void SetRangeTexts(const std::string& first, const std::string& last);
  void SetRangeDates(const std::string& first, const std::string& last);
  void SetTimeLabel(const std::string& text) { lbltime.SetCaption(text); }
  void SetDateLabel(const std::string& text) { lbltime2.SetCaption(text); }
  // The text comes back exactly as the box holds it; turning it into a number or date is left to
  // the caller.
  std::string TypedText() const { return txttime.Text(); }
  void SetTypedText(const std::string& text) { txttime.SetText(text); }
  void ShowSlider(bool visible, int32_t maximum);
  bool SliderVisible() const { return tscroll.Visible(); }
  int32_t SliderValue() const { return tscroll.Value(); }
  void SetSliderValue(int32_t value) { tscroll.SetValue(value); }
  void SetTypePrompt(const std::string& caption) { Label4.SetCaption(caption); }
  void ShowModal() { Form::ShowModal(); }
  void Hide() { Form::Hide(); }

  // Members are constructed in the order declared here, whatever the constructor's initialiser
  // list says, so the two lists are kept in the same order.
  forms::Label Label6, lbltime, lbltime2, Label3, Label1, Label2, lblt1, lblt2, lblt1b, lblt2b;
  forms::HScrollBar tscroll;
  forms::Label Label4;
  forms::TextBox txttime;
  forms::Label Label5;
  forms::CheckBox chktime;
  forms::CommandButton cmdok;
};

}  // namespace vesk::dialogs
