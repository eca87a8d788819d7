/*
 * Keeps the tool paths of tez.ini in step with the fields of ProgramSettings. At start
 * CreateSettingsFile must run before ReadSettings, because it sets s.settingsFile and writes the
 * default lines that the reading then finds. Later SetToolPath changes one field and its line in
 * the file, using an entry from SetPathEntryOf. Both the reading and the entries reach a field
 * through a pointer to member, so one routine serves several paths.
 */
#include "interface/shell/SettingsFile.h"

#include <map>

#include "interface/helpers/Warnings.h"
#include "interface/modelfiles/IniFile.h"
#include "interface/modelfiles/PathHelpers.h"
#include "interface/shell/Launching.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"

namespace tez {
namespace {

const std::string kFilterP = "Programs (*.exe)|*.exe";
const std::string kFilterPA = "Programs (*.exe)|*.exe|All files (*.*)|*.*";

std::string MessageOf(const std::string& key) { return key + "= line not found in tez.ini"; }

}  // namespace

std::vector<std::string> DefaultSettingsLines(const std::string& appFolder) {
  // The desktop's opener stands in for the editor, browser, media player and PDF reader; the
  // developers' program and the compile command keep their texts, since both stay switched off.
  const std::string opener = DesktopOpenerPath();
  return {
      kSettingsSection,
      "Editor=" + opener,
      "PlotsExePath=" + base::JoinPath(appFolder, kPlotsProgram),
      "WebBrowser=" + opener,
      "CompileString=FL32 w2_ms.for veskw2.for",
      "AVIViewer=" + opener,
      "PSUGUI=c:\\program files\\z2edovire v3.1\\z2edovire31.exe",
      "AcrobatReader=" + opener,
  };
}

bool CreateSettingsFile(ProgramSettings& s) {
  // The path is stored before the existence test, so it is set for an existing file too. Such a
  // file is left as it is, even if keys are missing from it; ReadSettings then warns of those.
  s.settingsFile = base::JoinPath(s.userFolder, kIniFileName);
  if (base::FileExists(s.settingsFile)) return true;
  base::MsgBox("not found, so creating TZXini=" + s.settingsFile, base::MsgButtons::OK, base::MsgIcon::None,
               kProgramTitle);
  if (!base::WriteLines(s.settingsFile, DefaultSettingsLines(s.appFolder))) {
    ShowWarning("The settings file" + msgBreak + s.settingsFile + msgBreak + "cannot be written, so Tez ends.");
    return false;
  }
  return true;
}

void ReadSettings(ProgramSettings& s) {
  const std::pair<const char*, std::string ProgramSettings::*> keys[] = {
      {"Editor", &ProgramSettings::editor},         {"WebBrowser", &ProgramSettings::webBrowser},
      {"PlotsExePath", &ProgramSettings::plotsExePath}, {"CompileString", &ProgramSettings::compileString},
      {"AVIViewer", &ProgramSettings::aviViewer},   {"PSUGUI", &ProgramSettings::guiEditor},
      {"AcrobatReader", &ProgramSettings::acrobatReader},
  };
  for (const auto& [key, field] : keys) {
    const std::string keyText = std::string(key) + "=";
    // A failed key gives its warning and the loop goes on, so one missing line does not stop the
    // others from being read. The key goes over with its equals sign, as "Editor=", while
    // MessageOf gets the bare key and adds the sign itself.
    auto read = ReadIni(s.userFolder, kSettingsSection, keyText, s.*field, MessageOf(key));
    if (!read) ShowWarning(read.error().message);
  }
  // This covers an empty path as well as one whose program is gone. The fallback changes the field
  // alone; tez.ini keeps its line.
  if (s.plotsExePath.empty() || !base::FileExists(s.plotsExePath)) {
    s.plotsExePath = base::JoinPath(s.appFolder, kPlotsProgram);
  }
}

const SetPathEntry& SetPathEntryOf(const std::string& name) {
  static const std::map<std::string, SetPathEntry> entries = {
      {"vesk", {"Specify VESK.EXE Path", kFilterP, "PlotsExePath", &ProgramSettings::plotsExePath}},
      {"aviviewer",
       {"Select a Default AVI Viewer (e.g., Media Player)", kFilterPA, "AVIViewer", &ProgramSettings::aviViewer}},
      {"editor", {"Select a Text Editor to Open Long Files", kFilterP, "Editor", &ProgramSettings::editor}},
      {"webbrowser", {"Select a Web Browser", kFilterP, "WebBrowser", &ProgramSettings::webBrowser}},
      {"psugui", {"Specify DEZ GUI File", kFilterP, "PSUGUI", &ProgramSettings::guiEditor}},
      {"acrobat", {"Specify Path to Acrobat Reader", kFilterPA, "AcrobatReader", &ProgramSettings::acrobatReader}},
  };
  // A name outside the table makes at() throw std::out_of_range. The map is static, so the
  // returned reference stays valid after the call.
  return entries.at(name);
}

void SetToolPath(const SetPathEntry& entry, ProgramSettings& s) {
  std::string& field = s.*entry.field;
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = entry.title;
  request.filter = entry.filter;
  request.fileName = field;
  auto folder = DirOnly(field);
  if (folder) {
    request.initialFolder = folder.value();
  } else {
    // A path that yields no folder gives a message, but the dialog still opens, without an initial
    // folder.
    base::MsgBox(folder.error().message, base::MsgButtons::OK, base::MsgIcon::None, kProgramTitle);
  }
  std::optional<std::string> chosen = base::ChooseFile(request);
  if (!chosen) return;
  // The path keeps its case: here a lower-cased path names another file, or none.
  field = *chosen;
  ShowReport(ReWriteIni(s.userFolder, kSettingsSection, entry.key + "=", field, MessageOf(entry.key)));
}

}  // namespace tez
