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
#include "platform/graphics/Surface.h"
#include "postprocessor/driver/PlotWindowTarget.h"

namespace vesk {

class window1 : public forms::Form, public PlotWindowTarget {
 public:
  window1(const std::string& name, int number);
  ~window1() override;

  int Number() const { return m_number; }
  void Form_QueryUnload(bool& cancel);
  // "E&xit": hides every plot window and shows the portfolio window again.
  void cmdexit_Click();
  // "&Go" and "&Stop" of the Animation menu.
  void ago_Click();
  void astop_Click();
  // Draws the window on the screen as the current plot window and shows the new picture.
  void DrawOnScreen();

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
  forms::MenuItem mnuFile, cmdPrint, cmdqp, cmdexit;
  // The menus the plot driver fits to the window's plot type before every draw.
  forms::MenuItem options, legend, optcolor, cmdswitch, cmdswitch2, cmdformat1, cmdformat2, cmdsmall, cmdlarge,
      cmddefault, cmdgrid, dash1, cmdcont, cmddiscrete, doubling, cmdnone, cmd3, cmd5, cmd7, Smoothing, cmdnone2,
      cmdlow, cmdmedium, cmdhigh, cmdsuper, dash2, withdraw, cmdoutlet, cmdtrib, cmdmark, dash3, cmdstat, cmdstat1,
      cmdstaton, cmdstatoff, cmdoverall, cmdtable, cmdthreeday, cmdthreeday2, cmdadd2, cmd2nd1, cmddatel, cmddatel2;
  forms::MenuItem animation, astop, ago, cmdselect, cmddiff, cmddate, cmdvel, showgrid, cmdhydro, cmdprofile, cmdorientation;
  forms::MenuItem cmddata, cmdfilex, cmdexcelx;
  forms::MenuItem cmdiso, cmdsurf;

  // A menu item by its name in the program; null for a name the form does not have.
  forms::MenuItem* Menu(const std::string& name);

 private:
  std::map<std::string, forms::MenuItem*> m_menus;  // by their names in the program
  int m_number;
};

}  // namespace vesk
