#pragma once
// "Compare W2 Control Files": the table of a control-file comparison, one row per compared
// variable and one column per file, with its export to a text file, its print, and the marking of
// the rows in which two chosen file columns differ.
#include <memory>
#include <string>

#include "interface/ProgramSettings.h"
#include "interface/modelfiles/ControlFileComparison.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"
#include "platform/graphics/Surface.h"

namespace tez {

// The cell colours that mark the columns (red + 256 green + 65536 blue).
inline constexpr uint32_t kSelectedColor = 0xFFFF00;   // light cyan
inline constexpr uint32_t kDifferentColor = 0x00FFFF;  // light yellow
inline constexpr uint32_t kUnselectedColor = 0xFFFFFF;

class frmCompare {
 public:
  explicit frmCompare(const ProgramSettings& s);

  // Shows the table in the grid, sized to its columns.
  void Fill(const ComparisonTable& table);
  // The header row's texts joined by TABs, as exported and printed.
  std::string HeaderLine() const;

  void cmdEditor_Click();
  void cmdPrint_Click();
  void cmdVisDiff_Click();
  void grdCompare_Click();
  void Form_Resize();

  forms::Form form{"frmCompare"};
  std::unique_ptr<forms::Panel> Frame1, Frame2;
  std::unique_ptr<forms::Label> Label1;
  std::unique_ptr<forms::CommandButton> cmdEditor, cmdPrint, cmdVisDiff;
  std::unique_ptr<forms::FlexGrid> grdCompare;
  // Where the table is printed: the default printer unless a PDF file is named.
  graphics::PrinterSetup printTo;

 private:
  const ProgramSettings& m_settings;
  // The frames' captions.
  std::unique_ptr<forms::Label> m_frame1Caption, m_frame2Caption;
  // The table shown, which export and print give whatever later comparison failed.
  ComparisonTable m_shown;
};

}  // namespace tez
