#include "metdata/builder/MetFileWriter.h"

#include <unistd.h>

#include "metdata/builder/FillEveryHour.h"
#include "metdata/builder/SolarRadiation.h"

namespace wendlor {

namespace {

// The file the records go to. The ISWO and ISHD builds write the intermediate file when the fill
// follows, else the met file; the LCD conversion names its file by the model alone, W2 ".npt" and
// RQUAL ".tmp", and keeps it beside the every-hour file.
const std::string& WrittenPath(MetBuilder builder, const BuildSettings& settings, const MetFileNames& names) {
  if (builder == MetBuilder::Lcd) return settings.model == MetModel::W2 ? names.direct : names.intermediate;
  return FillsEveryHour(settings) ? names.intermediate : names.direct;
}

}  // namespace

MetFileWriter::MetFileWriter(MetBuilder builder, const BuildSettings& settings, const MetTables& tables,
                             MetFileNames names, const std::string& title)
    : m_builder(builder),
      m_settings(settings),
      m_tables(tables),
      m_names(std::move(names)),
      m_fills(FillsEveryHour(settings)),
      m_outputPath(WrittenPath(builder, settings, m_names)),
      m_out(m_outputPath) {
  for (const std::string& line : MetHeadLines(settings.model, title)) m_out.Line(line);
}

base::Status<BuildErrorKind> MetFileWriter::Add(const Observation& o) {
  base::Result<std::string, BuildErrorKind> line = std::string();
  if (m_settings.model == MetModel::W2) {
    line = W2DataLine({o.julianDay, o.airTemp, o.dewPoint, o.windSpeed, o.windDirection, o.cloudTenths, o.precip});
  } else {
    double solar = SolarRadiation(o.julianDay, o.month, m_tables.equationOfTime, m_tables.lossFraction,
                                  m_tables.factor, m_settings.latitude, m_settings.longitude, o.cloudTenths);
    line = RqualIntermediateLine(
        {o.julianDay, o.cloudTenths / 10, o.airTemp, o.dewPoint, o.pressure, o.windSpeed, solar, o.precip},
        m_builder);
  }
  if (!line) return line.error();
  m_out.Line(line.value());
  ++m_written;
  return {};
}

base::Result<std::string, BuildErrorKind> MetFileWriter::Finish(std::vector<std::string>& warnings) {
  // The ISWO and ISHD intermediate file is read by the fill and removed: no file of the user's.
  const bool scratch = m_fills && m_builder != MetBuilder::Lcd;
  if (auto committed = scratch ? m_out.CommitScratch() : m_out.Commit(); !committed) {
    if (scratch) ::unlink(m_outputPath.c_str());
    return BuildError{BuildErrorKind::CannotWrite, committed.error().message, m_outputPath};
  }
  if (!m_fills) return m_outputPath;
  bool w2 = m_settings.model == MetModel::W2;
  if (m_settings.status) m_settings.status(w2 ? "Cleaning up W2 met file..." : "Cleaning up RQUAL .rim file...");
  const std::string& result = w2 ? m_names.everyHour : m_names.rim;
  auto filled = FillEveryHour(m_outputPath, result, m_settings.model, m_tables.cumulativeDays);
  // The ISWO and ISHD builds leave only their result; the LCD conversion keeps the file it wrote
  // beside the every-hour file.
  if (scratch) ::unlink(m_outputPath.c_str());
  if (!filled) return filled.error();
  if (filled->leftOut > 0) warnings.push_back(LeftOutWarning(filled->leftOut));
  return result;
}

base::Result<BuildOutcome, BuildErrorKind> MetFileWriter::Complete(BuildOutcome outcome, const SourceLines& source,
                                                                   const std::string& sourcePath) {
  if (source.ReadFailed()) return source.Failure("in file " + sourcePath);
  if (m_fills && m_written == 0)
    return BuildError{BuildErrorKind::InputPastEnd,
                      ErrorDescription(BuildErrorKind::InputPastEnd) + ": no observation to write",
                      "in file " + sourcePath};
  auto result = Finish(outcome.warnings);
  if (!result) return result.error();
  outcome.resultPath = result.value();
  return outcome;
}

}  // namespace wendlor
