#pragma once
// The settings of the running tez that start-up fixes and the settings file fills: versions,
// edition, folders, tool paths and feature switches. They are part of the model the main window
// owns (interface/model.h).
#include <string>

namespace tez {

struct ProgramSettings {
  std::string programVersion, plotterVersion, modelVersion;
  std::string edition;  // "release", "research" or another build's text
  std::string appFolder;        // the program's folder, real case: a lower-cased path names no file here
  std::string documentsFolder;  // the user's documents folder
  std::string userFolder;       // documentsFolder + "/Tez_w2" + modelVersion, real case
  std::string helpFile;
  double pi = 0;
  std::string newBuildOn, inputToolsOn, buildIcOn, runBatchOn;  // "yes" or "no"
  std::string gridCellMode;
  std::string settingsFile;
  // The tool paths of the settings file.
  std::string editor, plotsExePath, webBrowser, compileString, aviViewer, guiEditor, acrobatReader;
  float twipsPerPixelY = 0;
  // The file and folder chosen last in the main window's dialogs.
  std::string lastFile, lastFolder;
  // The model program of the last run, and the output file opened last and its folder.
  std::string modelExe, outputFile, outputFolder;
};

// The spreadsheet program tez works with: its version text, "0" when there is none.
struct ExcelSession {
  std::string excelVersion = "0";
};

}  // namespace tez
