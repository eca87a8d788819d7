#pragma once
// The settings of a met-file build into the fuzzing folder, for both models, the every-hour fill
// on, so that the fill reads what the builder wrote.
#include "FuzzInput.h"
#include "metdata/builder/MetFileWriter.h"

namespace fuzzing {

inline wendlor::BuildSettings MetSettings(wendlor::MetModel model) {
  wendlor::BuildSettings settings;
  settings.model = model;
  settings.fillEveryHour = true;
  settings.outputFolder = Folder();
  settings.latitude = 35;
  settings.longitude = 90;
  return settings;
}

}  // namespace fuzzing
