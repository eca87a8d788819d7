#pragma once
// The controls that reach beyond their form's inner area, where the form cuts them off. A form's
// outer size counts the caption, borders and menu bar that its inner area loses; this tells
// whether the form left room for what it holds.
#include <string>
#include <vector>

namespace forms {

class Form;

struct OutsideControl {
  std::string what;  // the control's kind and caption (Windows-1252), for a report
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels of the inner area
  int innerWidth = 0, innerHeight = 0;
};

// Every control of the form that shows when the form does (its own setting and its containers'
// say so) and ends beyond the right or bottom edge of the inner area: the area the display gives
// a shown form, else the one its frame leaves. Lines are left out: a
// separator is drawn on past the edge so that it reaches it at any width. So are the forms inside
// the form's child area, which are measured on their own.
std::vector<OutsideControl> ControlsOutsideInnerArea(const Form& form);

}  // namespace forms
