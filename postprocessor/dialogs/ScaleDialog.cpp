/*
 * Runs one scale dialog for several axes. A ScaleMember describes an axis by captions, switches
 * and callbacks that read, write and default its fields in window k, and EditScale holds the flow
 * they share. It fills the dialog with events muted, shows it, and then takes one of three ways:
 * defaults, accepted numbers, or a warning with defaults for rejected input. The first two can
 * also reach the other windows of the same type, which are redrawn before the clicked one; a
 * rejected entry touches the clicked window alone.
 */
#include "postprocessor/dialogs/ScaleDialog.h"

#include <cctype>
#include <optional>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/forms/ScopedFlag.h"
#include "postprocessor/dialogs/frmscale.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/plot_command.h"
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"

namespace vesk::dialogs {

namespace {

constexpr char kDefaultsUsed[] = "Defaults will be used.";

// A range test, so it depends on the numeric order of the plot types from kTimeSeries to kTraces.
bool IsTimePlot(int16_t type) { return type >= kTimeSeries && type <= kTraces; }

PlotWindowSettings& Window(int k) { return portfolio.window[static_cast<size_t>(k)]; }

// "h:mm", "h:mm:ss", either with " AM" or " PM", as a time of day may follow a typed date.
bool IsTimeOfDay(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  text = text.substr(b, e - b);
  if (text.size() >= 2) {
    std::string suffix{text.substr(text.size() - 2)};
    for (char& c : suffix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (suffix == "AM" || suffix == "PM") text = text.substr(0, text.size() - 2);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  }
  int fields = 0;
  size_t i = 0;
  // The <= lets an empty field at the end be seen: after the colon of "9:" the loop runs once
  // more, finds no digit and fails. "9:05 PM" has already lost its suffix and passes with the
  // fields 9 and 05.
  while (i <= text.size()) {
    size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    const size_t digits = i - start;
    // The limit of two digits also keeps std::stoi within range.
    if (digits == 0 || digits > 2) return false;
    const int value = std::stoi(std::string(text.substr(start, digits)));
    if ((fields == 0 && value > 23) || (fields > 0 && value > 59)) return false;
    ++fields;
    if (i == text.size()) break;
    if (text[i] != ':') return false;
    ++i;
  }
  return fields == 2 || fields == 3;
}

// The date of a typed text, a time of day after the year left aside.
std::optional<base::CivilDate> TypedDate(const std::string& text) {
  if (auto date = base::ParseDate(text)) return date;
  // For "3/14/2005 9:05" the scan starts after the second slash, stops at the blank behind the
  // year, and the date is parsed from "3/14/2005" alone. Without a slash, npos + 1 wraps to 0 and
  // the scan starts at the front.
  const size_t slash = text.rfind('/');
  size_t i = slash + 1;
  while (i < text.size() && text[i] == ' ') ++i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i >= text.size() || text[i] != ' ' || !IsTimeOfDay(std::string_view(text).substr(i))) return std::nullopt;
  return base::ParseDate(text.substr(0, i));
}

// Values kept as float go back to float before formatting, since 0.1F widened to double is about
// 0.1000000015 and the extra digits could show.
std::string ValueText(double value, bool single) {
  return single ? base::NumberTextSingle(static_cast<float>(value)) : base::NumberText(value);
}

}  // namespace

// EditScale sets this box's visibility only for scales that have a date label choice; for the
// others it stays as left here.
void HideDateLabelChoice(frmscale& dialog) { dialog.chkdate.SetVisible(false); }

void ClearChangeAllWindows(frmscale& dialog) { dialog.chkall.SetValue(0); }

// Replaces a typed date by its model day, counted from startDate, which stands for startDay: with
// startDay 60 on 1 March, 11 March of that year becomes 70. A text without a slash, an unreadable
// date or one before startDate stays as typed with converted 0, and is left to the number check.
void DateTextToModelDay(std::string& text, double startDay, const base::CivilDate& startDate, int& converted) {
  converted = 0;
  if (text.find('/') == std::string::npos) return;
  const std::optional<base::CivilDate> date = TypedDate(text);
  if (!date) return;
  const long days = base::DaySerial(date->year, date->month, date->day) -
                    base::DaySerial(startDate.year, startDate.month, startDate.day);
  if (days < 0) return;
  text = base::NumberTextTrimmed(startDay + static_cast<double>(days));
  converted = 1;
}

std::string CheckScaleNumbers(const std::string& minText, const std::string& maxText, const std::string& stepText) {
  for (const std::string* text : {&minText, &maxText, &stepText})
    if (!base::IsNumberText(*text)) return "One of the scale parameters contains an invalid character.";
  return "";
}

// The order matters: the step is known to be positive before the last test divides by it. A range
// of 0 to 100 passes with step 2, exactly 50 steps, and fails with step 1.9, about 52.6.
std::string CheckAxisSteps(const ScaleValues& v) {
  if (v.step <= 0) return "Scale step must be > 0.";
  if (v.min >= v.max) return "Scale min must be less than scale max.";
  if ((v.max - v.min) / v.step > 50) return "Scale step is too small.";
  return "";
}

void ScaleWarning(const std::string& reason) {
  base::MsgBox(reason + "\r" + kDefaultsUsed, base::MsgButtons::OK, base::MsgIcon::Exclamation);
}

ScaleMember MainXScale(const base::CivilDate& dateEntryStart) {
  ScaleMember m;
  // The calendar date that EditScale pairs with the driver's dateAxisStartDay to turn typed dates
  // into model days.
  m.dateEntryStart = dateEntryStart;
  m.caption = "X-Axis";
  m.dateLabels = DateLabelChoice::ShownOnTimePlots;
  m.datesTyped = true;
  // The date label choice is then stored on the Use Default path too, which otherwise leaves
  // timeSeriesXDates alone.
  m.datesFollowUseDefault = true;
  m.reloadsTimePlotsOnAccept = true;
  m.read = [](int k) {
    const PlotWindowSettings& s = Window(k);
    return ScaleValues{s.xMin, s.xMax, s.xStep};
  };
  m.write = [](int k, const ScaleValues& v) {
    PlotWindowSettings& s = Window(k);
    s.xMin = static_cast<float>(v.min), s.xMax = static_cast<float>(v.max), s.xStep = static_cast<float>(v.step);
  };
  m.setDefaultFlag = [](int k, double flag) { Window(k).xScaleDefault = flag; };
  // Only the flag changes here; the stored numbers stay. The second argument, whether k is the
  // clicked window, matters only to the velocity axis.
  m.useDefault = [](int k, bool) { Window(k).xScaleDefault = 1; };
  return m;
}

ScaleMember MainYScale() {
  ScaleMember m;
  m.caption = "Y-Axis";
  m.reloadsTimePlotsOnAccept = true;
  // Stops the loop over the other windows from raising reloadData; the Use Default path still
  // raises it once for the clicked window.
  m.reloadsInChangeAll = false;
  m.read = [](int k) {
    const PlotWindowSettings& s = Window(k);
    return ScaleValues{s.yMin, s.yMax, s.yStep};
  };
  m.write = [](int k, const ScaleValues& v) {
    PlotWindowSettings& s = Window(k);
    s.yMin = static_cast<float>(v.min), s.yMax = static_cast<float>(v.max), s.yStep = static_cast<float>(v.step);
  };
  m.setDefaultFlag = [](int k, double flag) { Window(k).yScaleDefault = flag; };
  m.useDefault = [](int k, bool) { Window(k).yScaleDefault = 1; };
  return m;
}

// The velocity axis has no computed scale: its default is a fixed one, and Use Default gives the
// other Profile windows a wider fixed scale than the clicked one.
ScaleMember VelocityScale() {
  // setDefaultFlag stays unset, as this axis has no such flag in the window, which is why
  // EditScale tests it before calling.
  ScaleMember m;
  m.caption = "Velocity-Axis";
  m.reloadsInChangeAll = false;
  m.reloadsOnReject = false;
  m.read = [](int k) {
    const PlotWindowSettings& s = Window(k);
    return ScaleValues{s.vAxisMin, s.vAxisMax, s.vAxisStep};
  };
  m.write = [](int k, const ScaleValues& v) {
    PlotWindowSettings& s = Window(k);
    s.vAxisMin = static_cast<float>(v.min), s.vAxisMax = static_cast<float>(v.max);
    s.vAxisStep = static_cast<float>(v.step);
  };
  m.useDefault = [](int k, bool clicked) {
    PlotWindowSettings& s = Window(k);
    s.vAxisMin = 0;
    s.vAxisMax = clicked ? 0.1F : 1.0F;
    s.vAxisStep = clicked ? 0.02F : 0.1F;
  };
  return m;
}

ScaleMember HydrographXScale(const base::CivilDate& dateEntryStart) {
  ScaleMember m;
  m.dateEntryStart = dateEntryStart;
  m.caption = "X-Axis";
  // These fields are assigned without a cast to float, so their texts are written at double
  // precision as well.
  m.singlePrecision = false;
  // Unlike the main X axis, the date choice is offered whatever the window's plot type.
  m.dateLabels = DateLabelChoice::Shown;
  m.datesTyped = true;
  m.read = [](int k) {
    const PlotWindowSettings& s = Window(k);
    return ScaleValues{s.hgXMin, s.hgXMax, s.hgXStep};
  };
  m.write = [](int k, const ScaleValues& v) {
    PlotWindowSettings& s = Window(k);
    s.hgXMin = v.min, s.hgXMax = v.max, s.hgXStep = v.step;
  };
  m.setDefaultFlag = [](int k, double flag) { Window(k).hgXScaleDefault = flag; };
  m.useDefault = [](int k, bool) { Window(k).hgXScaleDefault = 1; };
  return m;
}

ScaleMember HydrographYScale() {
  ScaleMember m;
  m.caption = "Y-Axis";
  m.singlePrecision = false;
  m.read = [](int k) {
    const PlotWindowSettings& s = Window(k);
    return ScaleValues{s.hgYMin, s.hgYMax, s.hgYStep};
  };
  m.write = [](int k, const ScaleValues& v) {
    PlotWindowSettings& s = Window(k);
    s.hgYMin = v.min, s.hgYMax = v.max, s.hgYStep = v.step;
  };
  m.setDefaultFlag = [](int k, double flag) { Window(k).hgYScaleDefault = flag; };
  m.useDefault = [](int k, bool) { Window(k).hgYScaleDefault = 1; };
  return m;
}

void EditScale(frmscale& dialog, const ScaleMember& m, int w, const std::function<void(int k)>& redraw) {
  PlotWindowSettings& s = Window(w);
  const int16_t type = s.windowType;
  const bool datesShown = m.dateLabels == DateLabelChoice::Shown ||
                          (m.dateLabels == DateLabelChoice::ShownOnTimePlots && IsTimePlot(type));
  {
    const forms::ScopedFlag muted(programFlags.ignoreEvents);
    dialog.lblscale.SetCaption(m.caption);
    dialog.lblmin.SetCaption(m.minCaption);
    dialog.lblmax.SetCaption(m.maxCaption);
    // Cleared before the user has chosen, but each way out settles it again: useDefault for
    // defaults and rejected input, 0 for accepted numbers.
    if (m.setDefaultFlag) m.setDefaultFlag(w, 0);
    const ScaleValues now = m.read(w);
    dialog.Open({ValueText(now.min, m.singlePrecision), ValueText(now.max, m.singlePrecision),
                 ValueText(now.step, m.singlePrecision)});
    if (m.dateLabels != DateLabelChoice::Hidden) {
      dialog.chkdate.SetValue(0);
      if (s.timeSeriesXDates == 1) dialog.chkdate.SetValue(1);
      dialog.chkdate.SetVisible(datesShown);
    }
  }
  // The guard puts back the earlier value, which may be 1, and the dialog's handlers have to be
  // live during the show.
  programFlags.ignoreEvents = 0;
  dialog.ShowModal();
  // Set ahead of the redraw calls on all the paths below.
  plotCommand.redrawSameFrame = 1;

  const bool changeAll = dialog.chkall.Value() == 1;
  // A hidden box counts as unchecked, so a window that is not a time plot gets 0.
  const int16_t dateLabels = datesShown && dialog.chkdate.Value() == 1 ? 1 : 0;
  // Every other window the change reaches, in window order, and then the clicked one.
  auto applyToAll = [&](const std::function<void(int k)>& apply) {
    for (int k = 1; k <= kPlotWindows; ++k) {
      // Raised again in each round, so it is 1 at every redraw whatever the one before did with
      // it.
      if (m.reloadsInChangeAll) programFlags.reloadData = 1;
      // Skips the clicked window, which comes last, and windows of another plot type; a member may
      // narrow the choice further through changesWith.
      if (k == w || Window(k).windowType != type || (m.changesWith && !m.changesWith(k))) continue;
      apply(k);
      redraw(k);
    }
    if (m.reloadsInChangeAll) programFlags.reloadData = 1;
    redraw(w);
  };

  if (dialog.chkscale.Value() == 1) {
    portfolio.portfolioChanged = 1;
    m.useDefault(w, true);
    programFlags.reloadData = 1;
    // Stored before the loop, because the other windows copy the value from s.
    if (m.datesFollowUseDefault) s.timeSeriesXDates = dateLabels;
    if (!changeAll) return redraw(w);
    return applyToAll([&](int k) {
      m.useDefault(k, false);
      if (m.datesFollowUseDefault) Window(k).timeSeriesXDates = s.timeSeriesXDates;
    });
  }

  if (m.datesTyped) {
    // The step is a length and not a date, so its box is left out. A converted day goes back into
    // the box, from which the checks read.
    for (forms::TextBox* box : {&dialog.txtmin, &dialog.txtmax}) {
      std::string text = box->Text();
      int converted = 0;
      DateTextToModelDay(text, driverState.dateAxisStartDay, m.dateEntryStart, converted);
      if (converted == 1) box->SetText(text);
    }
  }
  const std::string minText = dialog.txtmin.Text(), maxText = dialog.txtmax.Text(), stepText = dialog.txtstep.Text();
  std::string reason = CheckScaleNumbers(minText, maxText, stepText);
  const ScaleValues typed{base::ReadNumber(minText), base::ReadNumber(maxText), base::ReadNumber(stepText)};
  // The axis rules run only on texts that passed as numbers, so values read from an invalid text
  // are not judged or used.
  if (reason.empty()) reason = m.check(typed);
  if (!reason.empty()) {
    ScaleWarning(reason);
    // Returns before the change-all step and without marking the portfolio changed.
    m.useDefault(w, true);
    if (m.reloadsOnReject) programFlags.reloadData = 1;
    return redraw(w);
  }
  portfolio.portfolioChanged = 1;
  if (m.setDefaultFlag) m.setDefaultFlag(w, 0);
  m.write(w, typed);
  if (m.dateLabels != DateLabelChoice::Hidden) s.timeSeriesXDates = dateLabels;
  // A member that asks for this reloads on accept only for time series and dam releases, a
  // narrower set than IsTimePlot.
  if (m.reloadsTimePlotsOnAccept && (type == kTimeSeries || type == kDamReleases)) programFlags.reloadData = 1;
  if (!changeAll) return redraw(w);
  // The other windows receive the same typed numbers and lose their default flag, as the clicked
  // one did above.
  applyToAll([&](int k) {
    if (m.setDefaultFlag) m.setDefaultFlag(k, 0);
    m.write(k, typed);
    if (m.dateLabels != DateLabelChoice::Hidden) Window(k).timeSeriesXDates = s.timeSeriesXDates;
  });
}

}  // namespace vesk::dialogs
