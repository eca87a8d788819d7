#pragma once
// The plot-window form, six instances from start-up on. Here: what start-up, the portfolio files,
// the exit and the plot driver need of it; the plot windows' own commands extend it.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/SurfaceView.h"
#include "platform/forms/Timer.h"
#include "platform/graphics/Surface.h"
#include "postprocessor/render/PlotWindowTarget.h"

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
      cmdstaton, cmdstatoff, cmdoverall, cmdtable, cmdthreeday, cmdthreeday2, cmdadd2, cmd2nd1, cmddatel, cmddatel2;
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

  std::map<std::string, forms::MenuItem*> m_menus;  // by their names in the program
  int m_number;
};

}  // namespace vesk
