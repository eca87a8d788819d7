#pragma once
// A Profile window over the small section run, drawn straight through a profile renderer, with
// its side file and its field-data file in a scratch folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Prompt.h"
#include "postprocessor/render/Renderer.h"
#include "tests/support/NullPlotWindow.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {

// The run: one branch over segments 2..9, 1 km each; 50 daily outputs from day 1; layers of 5 m
// from 100 down; water at 95 over layers 2..10; constituent 1 holds each cell's layer number.
// An item at place 3 of the branch is segment 4, between 2 and 3 km.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Adds a Profile item of window 1 at place 3 of the branch on `day`; returns its slot.
  int AddItem(double day, double location = 12.5);
  // Writes a free-format field-data file of "time location depth value" lines for the item.
  void GiveFieldData(int item, const std::string& lines);
  // Draws window 1 with the renderer on the window (device 0) or on a PDF page (device 1), and keeps
  // what it changed as the driver does.
  RenderResult Draw(const Renderer& renderer, int device = 0);
  std::string SideFile() const;
  std::vector<std::string> SideFileLines() const;
  // The text of the page printed last, as pdftotext reads it.
  std::string PdfText() const;
  graphics::Surface& Canvas() { return window.Canvas(); }

  testsupport::ScratchFolder folder;
  testsupport::NullPlotWindow window{900, 700};
  base::ScriptedPrompter prompter;
  std::string pdfPath;
};

}  // namespace vesk
