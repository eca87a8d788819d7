#pragma once
// An editor on an empty portfolio over fixture runs written into a scratch folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "postprocessor/state.h"
#include "postprocessor/portfolio/BuiltInTables.h"
#include "postprocessor/state/run_slots.h"
#include "postprocessor/state/settings.h"
#include "tests/postprocessor/editor/FakeEditorView.h"
#include "tests/support/PlotFileWriter.h"
#include "tests/support/ScratchFolder.h"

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

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    BuildBuiltInTables(builtInTables, "");
    colorScale.exactGreyLevels = 255;
  }

  // As the run list does when a run is chosen: its header into slot 61, its name current.
  void ChooseRun(const std::string& name, const testsupport::PlotFileLayout& layout) {
    const std::string path = folder.File(name + ".w2p");
    testsupport::WritePlotFile(path, layout);
    ASSERT_TRUE(ReadPlotFileHeader(path, kEditSlot));
    PortfolioItem& item = portfolio.item[kEditSlot];
    item.itemFolder = folder.Path() + "/";
    item.itemRunName = name;
    view.runName = name;
    view.listedRuns = {name};
    view.runDirectory = item.itemFolder;
    // The run list also fills the run's constituents and starts the location list and the branch
    // combo on branch 1.
    view.FillRunConstituentList(kEditSlot, 1);
    view.SetConstituentIndex(0);
    item.itemBranch = 1;
    view.ClearLocations();
    FillLocationList(view, kEditSlot, 1);
    const int branches = runs.runHeader[kEditSlot].branchCount;
    if (branches != 1) {
      view.ClearBranches();
      for (int b = 1; b <= branches; ++b) view.AddBranch("Branch " + base::NumberText(b) + ":");
      view.SetBranchIndex(0);
    }
  }

  // The empty portfolio's "New Item" line with the run chosen.
  void StartEditor(const testsupport::PlotFileLayout& layout = OneBranchRun()) {
    view.chooseRun = [this, layout] { ChooseRun("lake", layout); };
    view.RefreshItemList();
  }

  // Plot type and window chosen by the user, then Add Item.
  void Add(int16_t type, int window) {
    Choose(type);
    view.ClickWindow(window);
    AddItemClick(view);
  }

  // The option's handler runs also when the option is on already, as after a run choice.
  void Choose(int16_t type) {
    if (view.plotType == type) {
      PlotTypeClick(view, type);
    } else {
      view.ClickPlotType(type);
    }
  }

  testsupport::ScratchFolder folder;
  FakeEditorView view;
  base::ScriptedPrompter prompter;
};

}  // namespace vesk
