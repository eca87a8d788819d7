#pragma once
// State of the start-up form and its commands that no other module keeps: start-up and exit
// values, the file chooser's request and answer, the Save As backup and the constituent list's
// codes.
#include <cstdint>
#include <string>

#include "platform/base/Array1.h"
#include "postprocessor/runfiles/RunLimits.h"
#include "postprocessor/state/state_reset.h"

namespace vesk {

inline constexpr int kConstituentListCodes = 250;

struct StartupState {
  float portfolioFormStartWidth = 0, portfolioFormStartHeight = 0;
  double programClosing = 0;
  int16_t exitCancelled = 0;
  double itemListColumnScale = 2;
  double isoLineValue = -999;
  int16_t superSmooth = 0;
  int16_t frameSkip = 1;
  int16_t frameSkipCustom = 3;
  int16_t animationRunning = 0;
  int16_t recordingOn = 0;
  int16_t playbackRate = 10;
  base::Array1<int32_t> curveCapacity{kMaxItems};
  base::Array1<int16_t> aboutBurstState{3};
  bool printerAvailable = false;
};

// The request to the file chooser forms and their answer.
struct FileDialogState {
  std::string fileDialogExtension;  // without a dot; "*" lists every file
  std::string fileDialogFolder;
  std::string fileDialogResult;  // empty when cancelled; "XXX" for a multi-select answer
};

// What Save As keeps to restore on its Cancel.
struct SaveAsBackup {
  std::string saveAsPortfolioPath;
  base::Array1<std::string> saveAsFolders{kEditSlot};
  base::Array1<std::string> saveAsRunNames{kEditSlot};
  base::Array1<int32_t> saveAsRunIndex{kMaxItems};
};

struct ConstituentListState {
  // The constituent code behind each entry (from 1) of the portfolio window's constituent list,
  // for a plot-file run; element 0 unused.
  base::Array1<int16_t> constituentListCodes{kConstituentListCodes};
};

inline StartupState startup;
inline const StateReset startupReset{startup};
inline FileDialogState fileDialog;
inline const StateReset fileDialogReset{fileDialog};
inline SaveAsBackup saveAsBackup;
inline const StateReset saveAsBackupReset{saveAsBackup};
inline ConstituentListState constituentList;
inline const StateReset constituentListReset{constituentList};

}  // namespace vesk
