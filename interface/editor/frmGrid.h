#pragma once
// "W2 Grid": the model grid as layers by segments, where the user picks the cells that receive an
// injection and types each one's share. The picks live in the grid until OK writes them into
// GCSel of the model description.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interface/ProgramSettings.h"
#include "interface/modelfiles/ModelDescription.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"

namespace tez {

// A cell's state is its back colour (red in the low byte).
inline constexpr uint32_t kDryCell = 0x404080;
inline constexpr uint32_t kSelectedCell = 0xFFFF00;
inline constexpr uint32_t kWhiteCell = 0xFFFFFF;

class frmGrid {
 public:
  // model: the grid whose cells it picks; settings: the cell mode it starts in and keeps.
  frmGrid(ModelDescription& model, ProgramSettings& settings);
  ~frmGrid();
  frmGrid(const frmGrid&) = delete;
  frmGrid& operator=(const frmGrid&) = delete;

  void Form_Load();
  void Form_Resize();
  void optStd_Click();
  void optBath_Click();
  void grdGrid_SelChange();
  void grdGrid_KeyPress(int keyAscii);
  void cmdClear_Click();
  void cmdOK_Click();

  forms::Form form{"frmGrid"};
  std::unique_ptr<forms::FlexGrid> grdGrid;
  std::unique_ptr<forms::Panel> fraScaleMode;
  std::unique_ptr<forms::OptionButton> optStd, optBath;
  std::unique_ptr<forms::CommandButton> cmdClear, cmdOK, cmdCancel;

 private:
  // Colours the cells from CWidth and GCSel while the picker is being built; once it is shown, a
  // new layout keeps the marks on screen.
  void PaintGridCells();
  // Whether a cell of the grid holds water.
  bool Water(int row, int col) const;

  ModelDescription& m_description;
  ProgramSettings& m_settings;
  struct CellLook {
    uint32_t color;
    std::string text;
  };
  // The water cells as they were when the pointer went down: a drag toggles its rectangle against
  // these, however many times the selection changes on the way.
  std::vector<CellLook> m_beforeDrag;
  bool m_gridSelBusy = false;
  std::vector<std::unique_ptr<forms::Label>> m_captions;
};

}  // namespace tez
