#pragma once
// What the plot element editor hands its dialogs: the scale the scale dialog puts back when its
// "Use Default" box is cleared, and the start of the window's first run that typed dates count
// from.
#include <cstdint>
#include <string>

#include "platform/base/Calendar.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

struct ScaleDialogRequest {
  // The scale the dialog opened with, as the text its boxes show.
  std::string scaleDialogMin, scaleDialogMax, scaleDialogStep;
};

struct ElementEditorState {
  // The calendar date of the first record of the clicked window's first item; its model day is
  // driverState.dateAxisStartDay.
  base::CivilDate dateEntryStartDate;
};

inline ScaleDialogRequest scaleDialogRequest;
inline const StateReset scaleDialogRequestReset{scaleDialogRequest};
inline ElementEditorState elementEditor;
inline const StateReset elementEditorReset{elementEditor};

}  // namespace vesk
