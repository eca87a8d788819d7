/*
 * Stands in for the three dialogs without any widgets, keeping each control's value in a public
 * member that tests read directly. Where a setter has a handler, it stores the value first and
 * then calls that handler, which may read the view or set further controls. The checks for an
 * unchanged value stop such chains from running forever. ShowModal does not wait: it calls
 * whileShown, where a test plays the user, and then returns.
 */
#pragma once
// The dialogs' controls as plain values, with the controls' event rules: a change made from code
// runs the control's handler at once. A test scripts what the user does while a dialog is shown.
#include <functional>
#include <string>
#include <vector>

#include "postprocessor/dialogs/CompatibilityCheck.h"
#include "postprocessor/dialogs/CriteriaDialog.h"
#include "postprocessor/dialogs/TimeSelection.h"

namespace vesk {

class FakeCriteriaView : public CriteriaView {
 public:
  // Resets the selections directly, so no CriteriaListClick runs while the lists are being
  // emptied.
  void ClearConstituentLists() override {
    entries.clear();
    for (int& i : listIndex) i = -1;
  }
  // All three lists share one vector, since they offer the same entries.
  void AddConstituentEntry(const std::string& text) override { entries.push_back(text); }
  int ListIndex(int n) const override { return listIndex[n]; }
  // There is no check for an unchanged index, so choosing the selected entry again still runs the
  // handler. A handler that set the same list's index unconditionally would recurse without end.
  void SetListIndex(int n, int index) override {
    listIndex[n] = index;
    CriteriaListClick(*this, n);
  }
  bool CriterionChecked(int n) const override { return checked[n]; }
  void SetCriterionChecked(int n, bool value) override {
    // Checking a box selects an entry, and selecting an entry checks its box. This test ends that
    // circle when the second request arrives with the value already stored.
    if (checked[n] == value) return;
    checked[n] = value;
    CriteriaCheckClick(*this, n);
  }
  std::string MinimumText(int n) const override { return minimum[n]; }
  void SetMinimumText(int n, const std::string& text) override {
    if (minimum[n] == text) return;
    minimum[n] = text;
    // The handler is not told which bound changed, so it has to read the bounds back from the
    // view; the new text must therefore be stored before the call.
    CriteriaBoundChange(*this);
  }
  std::string MaximumText(int n) const override { return maximum[n]; }
  void SetMaximumText(int n, const std::string& text) override {
    if (maximum[n] == text) return;
    maximum[n] = text;
    CriteriaBoundChange(*this);
  }
  bool DefaultLegendChecked() const override { return defaultLegend; }
  void SetDefaultLegendChecked(bool value) override {
    if (defaultLegend == value) return;
    defaultLegend = value;
    CriteriaLegendCheckClick(*this);
  }
  std::string LegendText() const override { return legend; }
  void SetLegendText(const std::string& text) override {
    if (legend == text) return;
    // Stored before the handler runs because the handler may replace it: a blank legend comes back
    // through this setter as "...", and that nested call's value is the one that stays.
    legend = text;
    CriteriaLegendChange(*this);
  }
  // Only recorded. SetLegendText works on a locked legend too, since the lock is meant for typing
  // and not for code.
  void SetLegendLocked(bool locked) override { legendLocked = locked; }
  void ShowZoneLimits(bool visible) override { zoneLimitsShown = visible; }
  // Empties both limit lists and their selections; no handler is attached to these.
  void ClearZoneLimits() override {
    downstream.clear();
    upstream.clear();
    downstreamIndex = upstreamIndex = -1;
  }
  void AddDownstreamLimit(const std::string& text) override { downstream.push_back(text); }
  void AddUpstreamLimit(const std::string& text) override { upstream.push_back(text); }
  int DownstreamIndex() const override { return downstreamIndex; }
  void SetDownstreamIndex(int index) override { downstreamIndex = index; }
  int UpstreamIndex() const override { return upstreamIndex; }
  void SetUpstreamIndex(int index) override { upstreamIndex = index; }
  // Stays true once set, so a test that expects a second call must reset it.
  void UncheckMarkZones() override { markZonesUnchecked = true; }
  // Returns when whileShown ends, whether or not Hide was called; the two counters let a test
  // compare them.
  void ShowModal() override {
    ++shown;
    if (whileShown) whileShown(*this);
  }
  void Hide() override { ++hidden; }

  std::vector<std::string> entries;
  // Criteria are numbered from 1, so slot 0 goes unused in this and the next two arrays. Indexes
  // are not range checked.
  int listIndex[4] = {-1, -1, -1, -1};  // criteria 1..3
  bool checked[4] = {};
  std::string minimum[4], maximum[4];
  bool defaultLegend = false;
  std::string legend;
  bool legendLocked = false;
  bool zoneLimitsShown = false;
  std::vector<std::string> downstream, upstream;
  int downstreamIndex = -1, upstreamIndex = -1;
  bool markZonesUnchecked = false;
  int shown = 0, hidden = 0;
  std::function<void(FakeCriteriaView&)> whileShown;
};

class FakeTimeView : public TimeView {
 public:
  void SetRangeTexts(const std::string& a, const std::string& b) override {
    first = a;
    last = b;
  }
  void SetRangeDates(const std::string& a, const std::string& b) override {
    firstDate = a;
    lastDate = b;
  }
  void SetTimeLabel(const std::string& text) override { timeLabel = text; }
  void SetDateLabel(const std::string& text) override { dateLabel = text; }
  std::string TypedText() const override { return typed; }
  void SetTypedText(const std::string& text) override {
    if (typed == text) return;
    typed = text;
    TimeTextChange(*this);
  }
  // The maximum is only recorded; SetSliderValue does not clamp to it.
  void ShowSlider(bool visible, int32_t maximum) override {
    sliderVisible = visible;
    sliderMax = maximum;
  }
  bool SliderVisible() const override { return sliderVisible; }
  int32_t SliderValue() const override { return slider; }
  void SetSliderValue(int32_t value) override {
    // Text and slider update each other, and this check ends the exchange once both agree.
    if (slider == value) return;
    slider = value;
    TimeSliderChange(*this);
  }
  void SetTypePrompt(const std::string& caption) override { prompt = caption; }
  void ShowModal() override {
    ++shown;
    if (whileShown) whileShown(*this);
    // Closing always counts as OK, even when whileShown is empty, so the OK handler must not be
    // called again by the test.
    TimeOkClick(*this);
  }
  void Hide() override {}

  // As the user types into txttime: keys the box refuses are dropped.
  void Type(const std::string& text) {
    std::string kept;
    for (char c : text) {
      // The cast keeps characters above 127 from turning into negative key codes. TimeKeyPress
      // takes the key by reference and sets it to 0 to refuse it.
      int key = static_cast<unsigned char>(c);
      TimeKeyPress(key);
      if (key != 0) kept += static_cast<char>(key);
    }
    // The kept characters replace the old text in one go, so TimeTextChange runs once for the
    // finished text and not for each key.
    SetTypedText(kept);
  }

  std::string first, last, firstDate, lastDate, timeLabel, dateLabel, typed, prompt;
  bool sliderVisible = false;
  int32_t sliderMax = 0, slider = 0;
  int shown = 0;
  std::function<void(FakeTimeView&)> whileShown;
};

// Has no handlers to run; it keeps the last lines given and counts how often it was shown.
class FakeCompatibilityView : public CompatibilityView {
 public:
  void SetErrors(const std::vector<std::string>& lines) override { errors = lines; }
  void SetWarnings(const std::vector<std::string>& lines) override { warnings = lines; }
  void ShowModal() override { ++shown; }
  std::vector<std::string> errors, warnings;
  int shown = 0;
};

}  // namespace vesk
