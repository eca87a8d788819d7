#pragma once
// The plot-window form, six instances from start-up on. Here: what start-up, the portfolio files,
// the exit and the plot driver need of it; the plot windows' own commands extend it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/SurfaceView.h"
#include "platform/forms/Timer.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/draw/PlotWindowTarget.h"

namespace vesk {

class window1 : public forms::Form, public PlotWindowTarget {
 public:
  window1(const std::string& name, int number);
  ~window1() override;

  int Number() const { return m_number; }
  // currentWindow and currentPlotForm become this window.
  void MakeCurrent();

  // Placement and closing.
  void Form_Resize();
  void Timer1_Timer();
  void Form_QueryUnload(bool& cancel);
  // "E&xit": back to the portfolio window, the recording stopped and the placement kept.
  void winexit_Click();
  // "&Print": the window on a landscape page of the system's printer.
  void cmdPrint_Click();
  // Mouse: position readout, rubber-band zoom, double click, and the click hand-off. x and y are
  // in the window's scale units.
  void Form_MouseDown(int button, int shift);
  void Form_MouseMove(int button, int shift, double x, double y);
  void Form_MouseUp();
  void Form_DblClick();
  void Form_Click();
  void Picture1_MouseMove(int index, double x, double y);
  // A click in a sub-plot box goes to the boxes' own editor.
  void Picture1_Click(int index);
  // Keys: frame steps, start and stop, Esc during a long draw.
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void Form_KeyUp(int& keyCode, int shift);
  // The Animation menu.
  void animation_Click();
  void ago_Click();
  void astop_Click();
  void areset_Click();
  void daystart_Click();
  void setrate_Click();
  void cmdavi_Click();
  // "&Hide": all windows composed on one borderless form until it is clicked.
  void cmdhide_Click();
  // The Edit menu: this window's picture, or the whole screen with all windows composed, on the
  // clipboard.
  void cmdcopy1_Click();
  void cmdcopy2_Click();
  // The Export menu: what the window shows written to "windowN.dat", "to Excel" also into a workbook.
  void cmdfilex_Click();
  void cmdexcelx_Click();
  // The Options menu: its check marks on opening, the display toggles, smoothing, fonts, the
  // profile layout and the withdrawal zones; the Animation menu's model grid.
  void options_Click();
  void legend_Click();
  void optcolor_Click();
  void cmdgrid_Click();
  void cmdcont_Click();
  void cmddiscrete_Click();
  void VerticalSmoothing_Click(int16_t level);    // cmdnone, cmd3, cmd5, cmd7: 0..3
  void HorizontalSmoothing_Click(int16_t level);  // cmdnone2, cmdlow, cmdmedium, cmdhigh: 0..3
  void cmdsuper_Click();
  void cmdsmall_Click();
  void cmdlarge_Click();
  void cmddefault_Click();
  void cmdswitch2_Click();
  void SwitchFormatAll_Click(int16_t multiplot);  // cmdformat1 (0), cmdformat2 (1)
  void withdraw_Click();
  void showgrid_Click();
  // The hydrograph panel, the reservoir view beside it, and a Time-Depth window's one-off iso line.
  void cmdhydro_Click();
  void cmdprofile_Click();
  void cmdiso_Click();
  // Statistics of the profiles against their field data: switched per window or for all, and
  // reported as text or as a workbook.
  void cmdstat1_Click();
  void StatisticsAll_Click(int16_t flag);  // cmdstaton (1), cmdstatoff (0)
  void cmdoverall_Click();
  void cmdtable_Click();
  // Marking the cells inside the zone criteria, from the Animation (cmdselect) or the Options
  // (cmdmark) menu.
  void cmdselect_Click();
  void cmdmark_Click();
  // Overlays and comparisons: yesterday and tomorrow, dates in the legend, a second run, the
  // date, outlets, tributaries, vectors, the orientation, the difference of two runs, the
  // picture mode of a Time-Depth window.
  void cmdthreeday2_Click();
  void cmddatel2_Click();
  void MultidayAll_Click(int16_t flag);    // cmd3dayon (1), cmd3dayoff (0)
  void LegendDateAll_Click(int16_t flag);  // cmddatelon (1), cmddateloff (0)
  void cmd2nd1_Click();
  void cmd2ndall_Click();
  void cmd2ndoff_Click();
  void cmddate_Click();
  void cmdoutlet_Click();
  void cmdtrib_Click();
  void cmdvel_Click();
  void cmdorientation_Click();
  void cmddiff_Click();
  void cmdsurf_Click();

  // Draws the window on the screen as the current plot window and shows the new picture.
  void DrawOnScreen();
  // The same at the frame an Animation window shows (other plot types are simply redrawn).
  void DrawSameFrame();

  // What the plot driver draws on and places; the picture follows the window's inner size.
  graphics::Surface& Canvas() override;
  void SetTop(double twips) override;
  void SetLeft(double twips) override;
  void SetWidth(double twips) override;
  void SetHeight(double twips) override;
  void HideSubPlotBoxes() override;
  graphics::Surface* SubPlotBox(int k) override;
  void PlaceSubPlotBox(int k, double left, double top, double width, double height) override;
  void HideMapHolder() override;
  void SetMenuVisible(const std::string& name, bool visible) override;
  void SetMenuEnabled(const std::string& name, bool enabled) override;
  void SetMenuChecked(const std::string& name, bool checked) override;
  void SetMenuCaption(const std::string& name, const std::string& caption) override;
  void Refresh() override;
  void ShowProgress() override;
  bool StopRequested() const override;
  std::string WindowCaption() const override { return Caption(); }
  void SetWindowCaption(const std::string& caption) override { SetCaption(caption); }
  void Show() override;
  void Hide() override;

 private:
  // Declared before the boxes below so that the picture lies beneath them.
  std::unique_ptr<graphics::Surface> m_canvas;
  forms::SurfaceView m_picture;
  // The pictures of the sub-plot boxes, declared before the boxes that show them.
  std::array<std::unique_ptr<graphics::Surface>, 16> m_boxPictures;

 public:
  std::array<std::unique_ptr<forms::SurfaceView>, 16> Picture1;
  // The place of a Time-Depth window's map picture; hidden until the map is shown.
  forms::PictureBox mapholder;
  forms::MenuItem winexit, cmdedit, cmdcopy1, cmdcopy2, cmdPrint, cmdqp, cmdhide;
  // The menus the plot driver fits to the window's plot type before every draw.
  forms::MenuItem options, legend, optcolor, cmdswitch, cmdswitch2, cmdformat1, cmdformat2, cmdsmall, cmdlarge,
      cmddefault, cmdgrid, dash1, cmdcont, cmddiscrete, doubling, cmdnone, cmd3, cmd5, cmd7, Smoothing, cmdnone2,
      cmdlow, cmdmedium, cmdhigh, cmdsuper, dash2, withdraw, cmdoutlet, cmdtrib, cmdmark, dash3, cmdstat, cmdstat1,
      cmdstaton, cmdstatoff, cmdoverall, cmdtable, cmdthreeday, cmdthreeday2, cmd3dayon, cmd3dayoff, cmdadd2, cmd2nd1,
      cmd2ndall, cmd2ndoff, cmddatel, cmddatel2, cmddatelon, cmddateloff;
  forms::MenuItem animation, astop, ago, areset, daystart, cmdavi, setrate, cmdselect, cmddiff, cmddate, cmdvel,
      showgrid, cmdhydro, cmdprofile, cmdorientation;
  forms::MenuItem cmddata, cmdfilex, cmdexcelx;
  forms::MenuItem cmdiso, cmdsurf;
  // Replots the window 200 ms after the last of a series of resizes.
  forms::Timer Timer1;

  // A menu item by its name in the program; null for a name the form does not have.
  forms::MenuItem* Menu(const std::string& name);

 private:
  // The caption, set only when it changes: every mouse move would otherwise reach the display.
  void ShowCaption(const std::string& caption);
  void ShowCaptions(const std::string& readout);
  void DrawBand();
  void DrawGridLinesOnScreen();
  void DispatchClick();
  // The Click handlers of the Options menu, and of the statistics, zone, hydrograph and overlay
  // commands.
  void ConnectOptionMenus();
  void ConnectCommandMenus();
  // "All Windows": every other Profile window whose menu shows `menu` (as its last draw left it)
  // gets apply(k) and is drawn, in window order; then this window.
  void ApplyToProfileWindows(const std::string& menu, const std::function<void(int)>& apply);
  // A redraw at the frame shown with the grid lines over it, and, with modelGrid, the model cells.
  void RedrawWithGrid(bool modelGrid);

  std::map<std::string, forms::MenuItem*> m_menus;  // by their names in the program
  int m_number;
};

}  // namespace vesk
