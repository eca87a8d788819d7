#pragma once
// The portfolio window's editor on an empty portfolio, started as the program starts, with a run
// of the given layout written into a scratch folder and chosen in the window's own run list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "postprocessor/app/frmadd.h"
#include "postprocessor/editor/ItemEditing.h"
#include "postprocessor/editor/ItemSelection.h"
#include "postprocessor/editor/PlotTypeSelection.h"
#include "postprocessor/state.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesk {

// One branch over segments 2..11 of 1 km each, 6 layers, daily output on days 1 to 5.
inline testsupport::PlotFileLayout OneBranchRun() { return testsupport::SimpleRun(12, 6, 5); }

// Branches over segments 2..7, 9..13 and 15..19.
inline testsupport::PlotFileLayout ThreeBranchRun() {
  testsupport::PlotFileLayout layout = testsupport::SimpleRun(20, 6, 5);
  layout.upstreamSegments = {2, 9, 15};
  layout.downstreamSegments = {7, 13, 19};
  return layout;
}

// Tracer, dissolved oxygen and the cell volumes (code 135) as its last constituent.
inline testsupport::PlotFileLayout VolumeRun() {
  testsupport::PlotFileLayout layout = OneBranchRun();
  layout.constituentCodes = {1, 12, 135};
  return layout;
}

class EditorTest : public vesktest::AppTest {
 protected:
  // Starts the program and chooses the run "lake" in the run list, as the user does.
  void StartEditor(const testsupport::PlotFileLayout& layout = OneBranchRun()) {
    ASSERT_TRUE(Start());
    colorScale.exactGreyLevels = 255;
    const std::string runs = scratch->File("runs");
    std::filesystem::create_directories(runs);
    testsupport::WritePlotFile(runs + "/lake.w2p", layout);
    f().dirbox1.SetPath(runs);
    for (int i = 0; i < f().lstadd.ListCount(); ++i) {
      if (f().lstadd.List(i) == "lake") f().lstadd.SetListIndex(i);
    }
    ASSERT_EQ(runList.currentRunName, "lake");
  }

  frmadd& f() { return Window(); }

  // Plot type and window chosen by the user, then Add Item.
  void Add(int16_t type, int window) {
    Choose(type);
    ClickWindow(window);
    base::ShowMessage(AddItemClick(f().EditorWindow()));
  }

  // The option's handler runs also when the option is on already, as after a run choice.
  void Choose(int16_t type) {
    if (f().PlotTypeOption(type).Value()) {
      base::ShowMessage(PlotTypeClick(f().EditorWindow(), type));
    } else {
      f().PlotTypeOption(type).SetValue(true);
    }
  }
  void ClickWindow(int w) { f().WindowOption(w).SetValue(true); }
  void SelectItemLine(int line) { f().tlstitems.SetListIndex(line - 1); }
  int ItemLine() { return f().tlstitems.ListIndex() + 1; }

  bool Shown(EditorGroup group) {
    switch (group) {
      case EditorGroup::Constituent: return f().lstconst.Visible() && f().lsladd7.Visible();
      case EditorGroup::ZoneCriteria: return f().cmdcrit.Visible();
      case EditorGroup::Day: return f().TTEXT.Visible() && f().lbltime.Visible();
      case EditorGroup::Location: return f().lstrivermile.Visible() && f().lbladd8.Visible();
      case EditorGroup::Depth: return f().DTEXT.Visible() && f().lbldepth.Visible();
      case EditorGroup::Elevation: return f().ETEXT.Visible() && f().lblelev.Visible();
      case EditorGroup::Branch: return f().combranch.Visible() && f().lblbranch.Visible();
    }
    return false;
  }

  template <class List>
  static std::vector<std::string> Entries(const List& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
    return entries;
  }
};

}  // namespace vesk
