#pragma once
// What the ISWO and ISHD builds share once a record is read: the output file with its head, one
// line per accepted observation (with the solar radiation for RQUAL), and the every-hour fill.
#include <functional>
#include <string>

#include "metdata/builder/BuildError.h"
#include "metdata/builder/MetCalendar.h"
#include "metdata/builder/MetFormats.h"
#include "metdata/builder/SourceLines.h"
#include "platform/base/Result.h"
#include "platform/base/TextFile.h"

namespace wendlor {

// The choices of one build, taken as values from the window.
struct BuildSettings {
  MetModel model = MetModel::W2;
  bool fillEveryHour = true;  // RQUAL files are always filled
  double latitude = 0;        // north positive
  double longitude = 0;       // west positive
  std::string outputFolder;
  // Progress texts for the status label; called now and then, never per line.
  std::function<void(const std::string&)> status;
};

// Whether the records go to the intermediate file for the every-hour fill.
inline bool FillsEveryHour(const BuildSettings& settings) {
  return settings.fillEveryHour || settings.model == MetModel::Rqual;
}

// One accepted observation in the files' units.
struct Observation {
  int month = 1;
  double julianDay = 0, airTemp = 0, dewPoint = 0, windSpeed = 0, windDirection = 0, cloudTenths = 0, pressure = 0,
         precip = 0;
};

// The end of a build that a caller shows: the result file, the counts and the warnings met.
struct BuildOutcome {
  std::string resultPath;
  SkipCounts counts;
  std::vector<std::string> warnings;
};

class MetFileWriter {
 public:
  MetFileWriter(MetBuilder builder, const BuildSettings& settings, const MetTables& tables, MetFileNames names,
                const std::string& title);
  bool Fills() const { return m_fills; }
  // The file the records go to: for the ISWO and ISHD builds the intermediate file when the fill
  // follows, else the met file; for the LCD conversion the file of its model.
  const std::string& OutputPath() const { return m_outputPath; }
  base::Status<BuildErrorKind> Add(const Observation& o);
  // Puts the written file in place and, when asked, fills it on every hour into the result (the
  // ISWO and ISHD intermediate file is removed either way). Returns the result's path.
  // A fill's warning goes to warnings.
  base::Result<std::string, BuildErrorKind> Finish(std::vector<std::string>& warnings);
  // The end of a conversion that read its source to the end (or failed reading it at sourcePath):
  // Finish, and the outcome with the result's path. A source that gave no observation to fill is
  // refused naming it, not the intermediate file that the fill would find empty.
  base::Result<BuildOutcome, BuildErrorKind> Complete(BuildOutcome outcome, const SourceLines& source,
                                                      const std::string& sourcePath);

 private:
  MetBuilder m_builder;
  const BuildSettings& m_settings;
  const MetTables& m_tables;
  MetFileNames m_names;
  bool m_fills;
  std::string m_outputPath;
  base::LineFileWriter m_out;
  long m_written = 0;
};

}  // namespace wendlor
