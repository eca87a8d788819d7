/*
 * Starts outside programs for the main window and reports those that fail. PlainLaunch does the
 * starting and hands back the failure, so that each caller can word its own message. ToolOrOpener
 * comes before it where a setting may be blank, putting the desktop's opener in place of the tool.
 * The web pages, the help and the manual without a reader go through OpenInBrowser, while RunPlots
 * and the manual reader use ExecCmd instead.
 */
#include "interface/shell/Launching.h"

#include <cstdlib>

#include "interface/helpers/ExecCmd.h"
#include "interface/helpers/ModelRun.h"
#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/PathHelpers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/system/Process.h"

namespace tez {
namespace {

const std::string kOpenerName = "xdg-open";

// The browser's message when it cannot start; the FAQ entry has always had two blanks, the
// others three.
void ReportBrowserFailure(const RunError& error, WebPage page) {
  // Only a missing program file points to the path setting; other failures show their own error
  // text.
  if (error == ErrFileNotFound()) {
    const std::string blanks = page == WebPage::Faq ? "  " : "   ";
    ShowWarning("Web browser file not found!" + blanks + "Specify using Options... Set Paths> Web Browser.");
  } else {
    ShowWarning(ErrorText(error) + msgBreak + "using Web Browser.");
  }
}

// The address alone decides what is opened; page only selects the wording of a failure message.
void OpenInBrowser(const ProgramSettings& s, const std::string& address, WebPage page) {
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(s.webBrowser), address})) {
    ReportBrowserFailure(*failure, page);
  }
}

}  // namespace

std::string DesktopOpenerPath() {
  const char* path = std::getenv("PATH");
  // getenv returns null when PATH is not set, and a null pointer must not become a string, so ""
  // stands in for it.
  for (const std::string& folder : base::Split(path ? path : "", ':')) {
    // "/opt/bin::/usr/bin" holds an empty entry between its colons; it names no folder and is
    // skipped.
    if (folder.empty()) continue;
    const std::string candidate = base::JoinPath(folder, kOpenerName);
    if (base::FileExists(candidate)) return candidate;
  }
  // The fallback is not tested for existence. If nothing is there, the launch fails and its caller
  // reports it.
  return "/usr/bin/" + kOpenerName;
}

std::string ToolOrOpener(const std::string& toolPath) {
  // Trimming serves only the test for blank; a path that names something is returned exactly as it
  // was given.
  return base::Trim(toolPath).empty() ? DesktopOpenerPath() : toolPath;
}

// An empty optional means success, so a caller's if on the result is entered on failure. The
// program is the first element and its arguments follow.
std::optional<RunError> PlainLaunch(const std::vector<std::string>& commandLine) {
  sys::StartResult result = sys::StartProgram(commandLine);
  if (result.started) return std::nullopt;
  return StartErrorOf(result);
}

std::string ManualPath(const std::string& appFolder, const std::string& modelVersion) {
  static const std::pair<const char*, const char*> manuals[] = {
      {"v3.11", "manualv311.pdf"}, {"v3.2", "manualv32.pdf"},   {"v3.5", "manualv35.pdf"}, {"v3.6", "manualv36.pdf"},
      {"v3.71", "manualv371.pdf"}, {"v3.72", "manualv372.pdf"}, {"v4.0", "manualv40.pdf"},
  };
  for (const auto& [version, name] : manuals) {
    // The version must match a row exactly: "v3.72" gives w2/manual/manualv372.pdf under
    // appFolder, while "v3.7" has no row and ends in "". A new model version needs its own row.
    if (modelVersion == version) return base::JoinPath(appFolder, std::string("w2/manual/") + name);
  }
  return "";
}

std::string WebPageAddress(WebPage page) {
  switch (page) {
    case WebPage::Downloads: return kWebSite + "/wqm/download.htm";
    case WebPage::Faq: return kWebSite + "/wqm/veskfaq.htm";
    case WebPage::Website: return kWebSite + "/wqm/";
    case WebPage::W2Manual: return kWebSite + "/w2/docs/";
  }
  // Reached only by a value outside the named pages, since each of those returns above.
  return kWebSite;
}

void RunPlots(const ProgramSettings& s) { ExecCmd({s.plotsExePath}, "nowait"); }

// The settings are const here, so the chosen film is not remembered; only the process's current
// folder changes.
void ViewAVI(const ProgramSettings& s) {
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = "Select AVI file to View";
  request.filter = "AVI files (*.avi)|*.avi|All files (*.*)|*.*";
  request.fileName = FileOnly(s.lastFile);
  request.initialFolder = StartingFolder(s.lastFolder);
  std::optional<std::string> chosen = base::ChooseFile(request);
  if (!chosen) return;
  // Programs started later without a folder of their own start in the film's folder.
  if (auto folder = DirOnly(*chosen)) MakeCurrentFolder(folder.value());
  if (std::optional<RunError> failure = PlainLaunch({ToolOrOpener(s.aviViewer), *chosen})) {
    if (*failure == ErrFileNotFound()) {
      ShowWarning("Error 53 opening media player." + msgBreak +
                  "Make sure you have properly specified your default media player using Options... Media Player...");
    } else {
      ShowWarning(ErrorText(*failure) + msgBreak + "opening AVI file.");
    }
  }
}

void OpenWebPage(const ProgramSettings& s, WebPage page) { OpenInBrowser(s, WebPageAddress(page), page); }

void OpenW2Manual(const ProgramSettings& s) {
  const std::string manual = ManualPath(s.appFolder, s.modelVersion);
  // With the reader in place the manual goes straight to it; otherwise the same local file is
  // passed to the browser, and W2Manual merely picks the message.
  if (base::FileExists(s.acrobatReader)) {
    ExecCmd({s.acrobatReader, manual}, "nowait");
    return;
  }
  OpenInBrowser(s, manual, WebPage::W2Manual);
}

void RunGuiEditor(const ProgramSettings& s) {
  // The desktop's opener is no substitute here: the editor starts without a document, so there
  // would be nothing to open.
  if (!base::FileExists(s.guiEditor)) {
    ShowWarning("The file specified in Options... Set Paths> DEZ GUI... :" + msgBreak + s.guiEditor + msgBreak +
                "does not exist on your PC." + msgBreak + "Please use Options... Set Paths> DEZ GUI... and set the "
                "correct path.");
    return;
  }
  if (std::optional<RunError> failure = PlainLaunch({s.guiEditor})) {
    ShowWarning(ErrorText(*failure) + msgBreak + "starting the program:" + msgBreak + s.guiEditor);
  }
}

// Website does not lead to the web site here; the help file is opened, and the value only sets the
// wording of a failure.
void ShowHelp(const ProgramSettings& s) { OpenInBrowser(s, s.helpFile, WebPage::Website); }

}  // namespace tez
