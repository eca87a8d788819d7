/*
 * Settles on a target folder and hands it, with the source folder, to InstallInto. A folder given
 * on the command line skips AskTarget but goes through the same TargetFolderError check as a
 * chosen one. Each step reports a failure as a text, empty when all went well, and that text is
 * shown before SelfInstall returns false.
 */
#include "recorder/app/InstallSteps.h"

#include <optional>

#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "recorder/install/SelfInstall.h"
#include "recorder/settings/ResourceStrings.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

namespace {

void ShowError(const std::string& text) {
  base::MsgBox(text, base::MsgButtons::OK, base::MsgIcon::Critical, applicationName);
}

// The interactive road: the question, the agreement and the folder; nullopt when the user stops.
std::optional<std::string> AskTarget(const std::string& source, const std::string& defaultTarget) {
  if (base::MsgBox(InstallQuestion(source, defaultTarget), base::MsgButtons::YesNo, base::MsgIcon::Question,
                   LoadResString(177)) != base::MsgResult::Yes) {
    return std::nullopt;
  }
  // An agreement file that cannot be read or is empty is passed over, and the folder chooser
  // follows at once.
  if (auto agreement = base::ReadBytes(base::JoinPath(source, "agreement.txt")); agreement && !agreement->empty()) {
    if (base::MsgBox(agreement.value(), base::MsgButtons::OKCancel, base::MsgIcon::None, LoadResString(177)) !=
        base::MsgResult::OK) {
      return std::nullopt;
    }
  }
  std::string folder = defaultTarget;
  // Only an accepted folder or a cancel ends the loop. A refused folder becomes the starting point
  // of the next chooser, so the user can correct it from there.
  for (;;) {
    base::FileDialogRequest request;
    request.mode = base::FileDialogMode::Folder;
    request.title = LoadResString(177);
    request.initialFolder = folder;
    auto chosen = base::ChooseFile(request);
    if (!chosen) return std::nullopt;
    folder = *chosen;
    const std::string error = TargetFolderError(folder, 163);
    if (error.empty()) return folder;
    ShowError(error);
  }
}

}  // namespace

bool SelfInstall(const std::string& source, const std::string* targetArgument) {
  std::string target = DefaultTargetFolder();
  if (targetArgument != nullptr) {
    // An argument under three characters or beginning with '-' leaves the default folder as the
    // target: "-quiet" installs there, "/opt/rec" replaces it.
    if (targetArgument->size() >= 3 && (*targetArgument)[0] != '-') target = *targetArgument;
    if (const std::string error = TargetFolderError(target, 176); !error.empty()) {
      ShowError(error);
      return false;
    }
  } else {
    auto chosen = AskTarget(source, target);
    if (!chosen) return true;
    target = *chosen;
  }
  if (const std::string error = InstallInto(source, target); !error.empty()) {
    ShowError(error);
    return false;
  }
  return true;
}

}  // namespace reelsp2
