/*
 * Runs the bathymetry window, which keeps a plan, a cross-section and a profile on the same
 * selected cell. Choosing a branch fills the river-km list; choosing a river km draws the section,
 * draws the profile if the branch is new, and recolours the plan. Clicks in the pictures are
 * turned into choices in those two lists or into a call that marks a cell. The selection lives in
 * the shared viewer object, whose text flags tell the handlers who started a choice, so the order
 * in which they are set matters.
 */
#include "interface/viewer/frmViewBath.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "interface/helpers/FormParts.h"
#include "interface/grid/AdynXsecs.h"
#include "interface/viewer/PlanView.h"
#include "interface/viewer/ProfileView.h"
#include "interface/viewer/ViewerState.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/MdiArea.h"
#include "platform/forms/Screen.h"

namespace tez {
namespace {

constexpr uint32_t kBlueText = 0xFF0000;  // red + 256 green + 65536 blue
constexpr int kLightCyan = 11;

// Choosing an entry runs the list's handler only when the choice changes.
template <class List>
void Choose(List& list, int index) {
  if (list.ListIndex() != index) list.SetListIndex(index);
}

// The branch number of a branch box entry: the number after its first blank, none without one.
std::optional<int> BranchOfEntry(const std::string& entry) {
  // "Br 3" gives 3, and "none" has no blank and gives no branch.
  const auto blank = entry.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  return base::ClampInt32(base::ReadNumber(entry.substr(blank + 1)));
}

}  // namespace

// The view is built on the surface, so the surface has to exist first. One pixel is enough until
// Move gives it a real size.
ViewerPicture::ViewerPicture(forms::Container& parent, const std::string& tip)
    : surface(graphics::Surface::ForScreen(1, 1)), view(std::make_unique<forms::SurfaceView>(parent, *surface)) {
  view->SetToolTipText(tip);
}

void ViewerPicture::Move(double left, double top, double width, double height) {
  view->Move(left, top, width, height);
  // The surface is measured in pixels and the control in twips: at 15 twips per pixel, 4335 twips
  // become 289 pixels. The lower bound of 1 keeps a very small control from asking for an empty
  // surface.
  surface->Resize(std::max(1, static_cast<int>(width / forms::Screen::TwipsPerPixelX())),
                  std::max(1, static_cast<int>(height / forms::Screen::TwipsPerPixelY())));
}

frmViewBath::frmViewBath(ModelDescription& model, const ProgramSettings& settings)
    : m_description(model), m_settings(settings) {
  form.SetCaption("View W2 Bathymetry");
  form.Move(0, 0, 12855, 9060);
  picConnect = std::make_unique<ViewerPicture>(form, "Click to select a segment; drag rectangle to zoom");
  picConnect->Move(120, 120, 4335, 4335);
  picLay = std::make_unique<ViewerPicture>(form, "Click to select a cell");
  picLay->Move(4560, 120, 3855, 4335);
  picRes = std::make_unique<ViewerPicture>(form, "Click to select a cell");
  picRes->Move(120, 4560, 8295, 4335);

  fraModel = Frame(form, "Model has:", 8640, 120, 3615, 855, m_captions);
  lblStats = Caption(*fraModel, "", 120, 240, 2655, 495);
  lblStats->SetForeColor(kBlueText);
  fraSelected = Frame(form, "Selected cell:", 8640, 1080, 3615, 1815, m_captions);
  // Fixed captions have no member of their own; m_captions owns them for as long as the window
  // lives.
  m_captions.push_back(Caption(*fraSelected, "br   col   lay   top el (m)", 120, 360, 3375));
  m_captions.push_back(Caption(*fraSelected, "width (m)   len (m)   thick (m)", 120, 1080, 3375));
  lblBrStat = Caption(*fraSelected, "", 120, 600, 3375);
  lblCellDim = Caption(*fraSelected, "", 120, 1320, 3375);
  lblBrStat->SetForeColor(kBlueText);
  lblCellDim->SetForeColor(kBlueText);
  fraNLayAct = Frame(form, "Active layers:", 8640, 3000, 3615, 615, m_captions);
  lblLay = Caption(*fraNLayAct, "", 120, 240, 3375);
  lblLay->SetForeColor(kBlueText);

  lblBr = Caption(form, "Branch:", 8520, 3720, 975);
  cboBranch = std::make_unique<forms::ComboBox>(form);
  cboBranch->Move(8520, 3960, 975, 315);
  lblKm = Caption(form, "Km (d.s. end):", 8520, 4320, 1215);
  lstRiverKm = std::make_unique<forms::ListBox>(form);
  lstRiverKm->Move(8520, 4560, 975, 4350);

  fraLaySelect = Frame(form, "Plan View ", 9720, 3720, 2535, 1935, m_captions);
  chkFixPV = std::make_unique<forms::CheckBox>(*fraLaySelect, "lock plan view scale");
  chkFixPV->Move(240, 360, 2175, 255);
  lblLaySelect = Caption(*fraLaySelect, "Layer to Display:", 240, 720, 735, 735);
  txtLaySelect = std::make_unique<forms::TextBox>(*fraLaySelect, "2");
  txtLaySelect->Move(960, 840, 615, 315);
  cmdUp = Button(*fraLaySelect, "+", 1560, 720, 375, 255);
  cmdDn = Button(*fraLaySelect, "-", 1560, 960, 375, 255);
  cmdReset = Button(*fraLaySelect, "&Unzoom", 480, 1440, 1215, 375);
  cmdReset->SetToolTipText("Restore plan view axes after zoom");
  fraXSec = Frame(form, "X-Sec View", 9720, 5760, 2535, 975, m_captions);
  chkFixW = std::make_unique<forms::CheckBox>(*fraXSec, "lock width scale");
  chkFixW->Move(240, 480, 2175, 255);
  chkFixW->SetToolTipText("Lock scale on widths plot as different segments are selected");
  cmdAV = Button(form, "&Vol=f(Elev)", 10200, 6960, 1335, 375);
  cmdAV->SetToolTipText("Compute volume-elevation table");
  cmdClose = Button(form, "&Close", 10200, 7440, 1335, 375);
  cmdClose->SetToolTipText("Close window");
  cmdAdyn = Button(form, "&ADYN xsecs", 10200, 7920, 1335, 375);

  // The handlers are attached after the controls are built and placed, so the Move and SetCaption
  // calls above cannot run a handler that reaches for a control not yet made.
  form.Resize = [this] { LayoutViewerWindow(); };
  cboBranch->Click = [this] { ChooseBranch(); };
  lstRiverKm->Click = [this] { ChooseRiverKm(); };
  cmdUp->Click = [this] { LayerUp(); };
  cmdDn->Click = [this] { LayerDown(); };
  cmdReset->Click = [this] { ResetPlanZoom(); };
  cmdClose->Click = [this] { CloseViewer(); };
  cmdAV->Click = [this] { OpenViewerControl(); };
  cmdAdyn->Click = [this] { ExportAdynXsecs(); };
  // Click carries no position, so each picture's MouseDown stores the press for the Click handler
  // to use.
  forms::SurfaceView& plan = *picConnect->view;
  plan.MouseDown = [this](int button, int, double px, double py) { BeginZoomDrag(button, px, py); };
  plan.MouseMove = [this](int, int, double px, double py) { TrackZoomDrag(px, py); };
  plan.MouseUp = [this](int, int, double, double) { EndZoomDrag(); };
  plan.DblClick = [this] { UnzoomPlanView(); };
  plan.Click = [this] { PickPlanSegment(); };
  picLay->view->MouseDown = [this](int, int, double px, double py) { MarkSectionPress(px, py); };
  picLay->view->Click = [this] { PickSectionCell(); };
  picRes->view->MouseDown = [this](int, int, double px, double py) { MarkProfilePress(px, py); };
  picRes->view->Click = [this] { PickProfileCell(); };
}

frmViewBath::~frmViewBath() = default;

// Reports a failure to the user itself and returns false; viewer.outlines then still holds the
// last layout that succeeded. Callers use the result to decide whether the rest of the window can
// be filled.
bool frmViewBath::DrawPlanView() {
  const ModelGrid& g = m_description.grid;
  const auto layer = PlanLayer(txtLaySelect->Text(), g.NLay);
  if (!layer) {
    base::MsgBox(PlanLayerRangeMessage(g.NLay), base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return false;
  }
  PlanViewRequest request{*layer, std::nullopt, chkFixPV->Value() == 1, m_settings.pi};
  // A set zoomDrag is what asks for the zoom, so EndZoomDrag draws before it clears the flag, and
  // a later redraw is unzoomed again. The corners have to be in rising order by then.
  if (viewer.zoomDrag) request.zoom = PlanExtent{viewer.zoomX1, viewer.zoomX2, viewer.zoomY1, viewer.zoomY2};
  // The qualifier is needed because the member function of the same name hides the free one.
  auto drawn = tez::DrawPlanView(*picConnect->surface, g, request, viewer.saved);
  // Done before the result is looked at, since the surface has been cleared even when the drawing
  // failed.
  picConnect->view->Refresh();
  if (!drawn.ok()) {
    base::MsgBox(PlanViewFailure(drawn.error().kind), base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return false;
  }
  viewer.outlines = std::move(drawn.value());
  return true;
}

void frmViewBath::SetViewerCaption() {
  const ModelGrid& g = m_description.grid;
  form.SetCaption(g.NWB > 1 ? "Bathymetry:  " + std::to_string(g.NWB) + " waterbodies"
                            : "Bathymetry:  1 waterbody [" + base::Trim(m_description.control.bathTitle) + "]");
}

void frmViewBath::ShowViewerWindow() {
  const ModelGrid& g = m_description.grid;
  cmdAdyn->SetVisible(m_settings.edition == "research");
  // Column 1 of the list of downstream ends is read only when the grid has a branch; 0 stands for
  // no selected column.
  viewer.selCol = g.NBr >= 1 && g.DS.Upper() >= 1 ? static_cast<int>(g.DS[1]) : 0;
  viewer.planPick = "no";
  lblStats->SetCaption(std::to_string(g.NBr) + (g.NBr == 1 ? " branch" : " branches") + "   (" +
                       std::to_string(g.NCol) + " columns" + "   " + std::to_string(g.NLay) + " layers)");
  lblLaySelect->SetCaption("Layer to Display (2-" + std::to_string(g.NLay - 1) + "):");
  // The viewer object outlives the window, so an extent kept from an earlier grid is dropped
  // before the first drawing.
  viewer.saved = PlanExtent{};
  // After a failed drawing the window is shown with its branch box unfilled, because the figures
  // and the lists depend on a grid whose indices have been checked.
  if (!DrawPlanView()) {
    form.Show();
    return;
  }
  // The plan layout has checked the grid's indices by now.
  viewer.figures = ComputeGridFigures(g);
  SetViewerCaption();
  {
    cboBranch->Clear();
    // "none" takes index 0, so an entry's index equals its branch number; ChooseBranch and
    // PickPlanSegment rely on that.
    cboBranch->AddItem("none");
    for (int b = 1; b <= g.NBr; ++b) cboBranch->AddItem("Br " + std::to_string(b));
  }
  form.SetTop((forms::Screen::Height() - form.Height()) / 2);
  form.SetLeft((forms::Screen::Width() - form.Width()) / 2);
  form.Show();
  LayoutViewerWindow();
  viewer.clickSource = "segments";
  // LayoutViewerWindow has normally chosen branch 1 already and this does nothing. It matters when
  // the window was too small for a layout and that method returned early.
  Choose(*cboBranch, 1);
}

void frmViewBath::LayoutViewerWindow() {
  const double width = form.Width(), height = form.Height();
  // A minimized or very small window keeps its former layout, and nothing is redrawn.
  if (form.State() == forms::WindowState::Minimized || width < 12000 || height < 7000) return;
  // Two rows of pictures share the height, less 1000 twips for the gaps: a height of 9060 gives a
  // side of 4030.
  const double side = (height - 1000) / 2;
  picConnect->Move(picConnect->view->Left(), picConnect->view->Top(), side, side);
  const double layHeight = side > 200 ? side : picLay->view->Height();
  picLay->Move(picConnect->view->Left() + side + 100, picConnect->view->Top(), layHeight, layHeight);
  const double layRight = picLay->view->Left() + picLay->view->Width();
  const double resHeight = side > 200 ? side : picRes->view->Height();
  picRes->Move(picConnect->view->Left(), picConnect->view->Top() + side + 100, layRight - picConnect->view->Left(),
               resHeight);
  const double listHeight = picRes->view->Top() + picRes->view->Height() - lstRiverKm->Top();
  if (listHeight > 200) lstRiverKm->SetHeight(listHeight);
  const double L = layRight + 100;
  for (forms::Panel* frame : {fraModel.get(), fraSelected.get(), fraNLayAct.get()}) {
    frame->SetLeft(L);
    if (width - 300 - L > 100) frame->SetWidth(width - 300 - L);
  }
  if (fraModel->Width() - 200 > 100) {
    for (forms::Label* label : {lblStats.get(), lblBrStat.get(), lblLay.get()}) label->SetWidth(fraModel->Width() - 200);
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{lblBr.get(), cboBranch.get(), lblKm.get(),
                                                                  lstRiverKm.get()}) {
    c->SetLeft(L);
  }
  // The lists take one share of the remaining width, the buttons and lower frames two. With a
  // width of 12855 and layRight 8280, S is about 1358 and L2 about 9838, so the right edge falls
  // at 12555, in line with the upper frames at width - 300.
  const double S = (width - 500 - layRight) / 3;
  if (S > 100) {
    cboBranch->SetWidth(S);
    lstRiverKm->SetWidth(S);
    for (forms::CommandButton* button : {cmdAV.get(), cmdClose.get(), cmdAdyn.get()}) button->SetWidth(2 * S);
  }
  const double L2 = lstRiverKm->Left() + lstRiverKm->Width() + 100;
  for (forms::CommandButton* button : {cmdAV.get(), cmdClose.get(), cmdAdyn.get()}) button->SetLeft(L2);
  for (forms::Panel* frame : {fraLaySelect.get(), fraXSec.get()}) {
    frame->SetLeft(L2);
    if (S > 0) frame->SetWidth(2 * S);
  }
  form.Refresh();
  // The picture has a new size by now, so its content must be drawn again. If that fails, the
  // selection is left alone.
  if (!DrawPlanView()) return;
  SetViewerCaption();
  if (cboBranch->ListCount() > 1) {
    // Branch 1 may be chosen already, and Choose would then do nothing. Passing through "none"
    // makes ChooseBranch run and draws section and profile at their new size; a resize therefore
    // returns the selection to branch 1.
    Choose(*cboBranch, 0);
    Choose(*cboBranch, 1);
  }
  lstRiverKm->SetFocus();
}

// Refills the river-km list and, unless a plan click is in progress, chooses its first entry,
// which makes ChooseRiverKm draw the rest. With "none" the two lower pictures are emptied, but the
// selection in viewer stays as it was.
void frmViewBath::ChooseBranch() {
  const ModelGrid& g = m_description.grid;
  lstRiverKm->Clear();
  if (cboBranch->Text() == "none" || cboBranch->ListIndex() < 1) {
    picLay->surface->Cls();
    picRes->surface->Cls();
    picLay->view->Refresh();
    picRes->view->Refresh();
    lblLay->SetCaption("");
    return;
  }
  // ChooseRiverKm draws the profile while this is "yes", so it is drawn once per branch and not
  // for each column.
  viewer.redrawProfile = "yes";
  viewer.selBranch = cboBranch->ListIndex();
  // The last mark belongs to the former branch's profile and must not be restored onto the new
  // one.
  viewer.prevLay = 0;
  const auto b = static_cast<size_t>(viewer.selBranch);
  // River km of each segment's downstream end, counted upstream from the branch's end.
  double km = 0;
  lstRiverKm->AddItem(base::FormatPattern(km, "0.00"));
  // Entry n stands for column DS - n. With US 8, DS 10, DLX[10] 500 and DLX[9] 250, the entries
  // are 0.00, 0.50 and 0.75 for columns 10, 9 and 8. ChooseRiverKm, PickPlanSegment and
  // HighLightSelection all count on this order.
  for (int i = static_cast<int>(g.DS[b]) - 1; i >= static_cast<int>(g.US[b]); --i) {
    km += g.DLX[static_cast<size_t>(i) + 1] / 1000;
    lstRiverKm->AddItem(base::FormatPattern(km, "0.00"));
  }
  // A plan click chooses its own river km next; choosing entry 0 first would draw the wrong column
  // and reset planPick.
  if (viewer.planPick != "yes") Choose(*lstRiverKm, 0);
  lstRiverKm->SetFocus();
}

void frmViewBath::Outline(int column, graphics::Color color) {
  const auto i = static_cast<size_t>(column);
  const PlanOutlines& o = viewer.outlines;
  // A column beyond the last layout, such as before any plan has been drawn, has no outline to
  // recolour.
  if (i > o.planX0.Upper()) return;
  DrawSegmentOutline(*picConnect->surface, o, i, color);
}

// Makes the chosen river km the selected column and brings the three pictures and the readouts
// into line with it. It runs for a choice in the list as well as for choices made by plan and
// profile clicks, and clickSource tells it whether to mark a cell itself at the end.
void frmViewBath::ChooseRiverKm() {
  const ModelGrid& g = m_description.grid;
  viewer.planPick = "no";
  const auto branch = BranchOfEntry(cboBranch->Text());
  if (!branch) {
    base::MsgBox("Error... No branch selected!", base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  if (*branch < 1 || *branch > g.NBr || lstRiverKm->ListIndex() < 0) return;
  // Read before selCol changes, because the old column's outline and marked cell are restored
  // further down.
  const int previous = viewer.selCol;
  viewer.selCol = static_cast<int>(g.DS[static_cast<size_t>(*branch)]) - lstRiverKm->ListIndex();

  const double centre = picLay->view->Width() / 2;
  auto section = DrawSegLayersLabeled(*picLay->surface, g,
                                      {viewer.selCol, *branch, viewer.figures.gridDepth, viewer.figures.maxTopWidth,
                                       chkFixW->Value() == 1, centre});
  picLay->view->Refresh();
  if (section.ok()) {
    viewer.section = section.value();
    lblLay->SetCaption(std::to_string(section->activeLayers) + " for column " + std::to_string(viewer.selCol));
  } else {
    base::MsgBox(section.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  }
  // A failed drawing leaves the flag at "yes", so the next choice tries again.
  if (viewer.redrawProfile == "yes") {
    const auto profile = DrawReservoirLabeled(*picRes->surface, g, viewer.figures, *branch);
    picRes->view->Refresh();
    if (profile.ok()) {
      viewer.redrawProfile = "no";
    } else {
      base::MsgBox(profile.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    }
  }
  // WriteReadouts reads selLay, so it is set to the top layer first, whose top elevation is EBOT +
  // gridDepth.
  viewer.selLay = 2;
  const int w = FirstWaterbodyOf(g, *branch);
  if (w == 0) {
    base::MsgBox("lstRiverKm:  Could not determine which waterbody!  Branch=" + std::to_string(*branch),
                 base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  WriteReadouts(g.EBOT[static_cast<size_t>(w)] + viewer.figures.gridDepth);
  // The previous segment gets its own colour back; the selected one is outlined in light cyan.
  if (previous > 0) Outline(previous, SegmentColor(g, previous));
  // Drawn after the previous segment, so that the cyan remains when both are the same column, as
  // can happen after a layout.
  Outline(viewer.selCol, graphics::PaletteColor(kLightCyan));
  picConnect->view->Refresh();
  // The cell marked last in the profile gets its own edges back.
  if (viewer.prevLay != 0 && previous != 0) {
    // The res arrays still hold the old cell's edges here; PickSectionCell below replaces them. A
    // nonzero prevLay also means that the branch has not changed, since ChooseBranch sets it to 0.
    const CellEdgeColors c = ProfileEdgeColors(g, viewer.figures, *branch, previous, viewer.prevLay);
    ProfileCell(viewer.prevLay, c.top, c.bottom);
    picRes->view->Refresh();
  }
  // Otherwise HighLightSelection would restore the old layer again, now with the new column's
  // colours.
  viewer.prevLay = 0;
  // When a profile click made this choice, HighLightSelection is waiting for it to return and
  // marks the cell itself.
  if (viewer.clickSource != "reservoir") {
    // A point above any grid: layer 2 of the new column.
    m_sectionPress = {100000, 100000};
    PickSectionCell();
  }
}

// Takes branch, column and layer from viewer, so these must be set before the call; the elevation
// is the top of the selected layer.
void frmViewBath::WriteReadouts(double topElevation) {
  const ModelGrid& g = m_description.grid;
  const auto c = static_cast<size_t>(viewer.selCol), k = static_cast<size_t>(viewer.selLay);
  lblBrStat->SetCaption(" " + std::to_string(viewer.selBranch) + "   " + std::to_string(viewer.selCol) + "    " +
                        std::to_string(viewer.selLay) + "   " + base::NumberTextTrimmed(topElevation) + "m");
  lblCellDim->SetCaption("   " + base::FormatPattern(g.CWidth(c, k), "0.0") + "     " +
                         base::FormatPattern(g.DLX[c], "0.0") + "    " + base::FormatPattern(g.HLay[k], "0.00"));
}

// The band is drawn dotted and inverted: drawn twice, it leaves the picture as it was.
void frmViewBath::ZoomBand() {
  graphics::Surface& s = *picConnect->surface;
  s.SetDrawStyle(graphics::kDrawDot);
  s.SetDrawMode(graphics::kModeInvert);
  const double x1 = viewer.zoomX1, y1 = viewer.zoomY1, x2 = viewer.zoomX2, y2 = viewer.zoomY2;
  s.Line(x1, y1, x2, y1, graphics::kBlack);
  s.Line(x2, y1, x2, y2, graphics::kBlack);
  s.Line(x2, y2, x1, y2, graphics::kBlack);
  s.Line(x1, y2, x1, y1, graphics::kBlack);
  // Style and mode belong to the surface and would carry over into the next outline drawn on the
  // plan.
  s.SetDrawStyle(graphics::kDrawSolid);
  s.SetDrawMode(graphics::kModeCopyPen);
}

void frmViewBath::BeginZoomDrag(int button, double px, double py) {
  // Stored for every button, because the Click handler needs the position; only the left button
  // starts a band.
  m_planPress = {picConnect->UserX(px), picConnect->UserY(py)};
  picConnect->view->Refresh();
  if (button != 1) return;
  viewer.zoomDrag = true;
  // Both corners start at the press, so a release without movement does not count as a drag.
  viewer.zoomX1 = viewer.zoomX2 = static_cast<float>(m_planPress.x);
  viewer.zoomY1 = viewer.zoomY2 = static_cast<float>(m_planPress.y);
}

void frmViewBath::TrackZoomDrag(double px, double py) {
  if (!viewer.zoomDrag) return;
  // Inverts the old band away while the corners still describe it. Moving them first would leave
  // the old band on the picture; the second call draws the new one.
  ZoomBand();
  m_planPress = {picConnect->UserX(px), picConnect->UserY(py)};
  viewer.zoomX2 = static_cast<float>(m_planPress.x);
  viewer.zoomY2 = static_cast<float>(m_planPress.y);
  ZoomBand();
  picConnect->view->Refresh();
}

void frmViewBath::EndZoomDrag() {
  if (!viewer.zoomDrag) return;
  // Tells PickPlanSegment that the Click belonging to this release ends a drag.
  m_dragged = viewer.zoomX2 != viewer.zoomX1 || viewer.zoomY2 != viewer.zoomY1;
  // Removes the last band before any redraw.
  ZoomBand();
  picConnect->view->Refresh();
  // Both sides must reach 1000 plan metres: a rectangle of 1500 by 800 leaves the view as it is.
  if (std::abs(viewer.zoomX2 - viewer.zoomX1) >= 1000 && std::abs(viewer.zoomY2 - viewer.zoomY1) >= 1000) {
    // A drag may go in any direction, but the extent is built with its lower values first.
    if (viewer.zoomX1 > viewer.zoomX2) std::swap(viewer.zoomX1, viewer.zoomX2);
    if (viewer.zoomY1 > viewer.zoomY2) std::swap(viewer.zoomY1, viewer.zoomY2);
    DrawPlanView();
  }
  viewer.zoomDrag = false;
}

// With zoomDrag clear, a plain redraw returns to the kept extent when the scale is locked, and
// otherwise to the whole grid.
void frmViewBath::UnzoomPlanView() { DrawPlanView(); }

void frmViewBath::PickPlanSegment() {
  // The release that ends a drag is no click on a segment: a drag too small to zoom leaves the
  // view as it was.
  if (std::exchange(m_dragged, false)) return;
  const ModelGrid& g = m_description.grid;
  viewer.clickSource = "segments";
  const int best = NearestSegment(viewer.outlines, g.NCol, m_planPress.x, m_planPress.y);
  // The box holds "none" and one entry per branch, so a count above NBr shows that entry b exists.
  // It does not when the first plan drawing failed.
  for (int b = 1; b <= g.NBr && cboBranch->ListCount() > g.NBr; ++b) {
    const auto bi = static_cast<size_t>(b);
    // A column lying between two branches matches none of them and leaves the selection alone.
    if (!(g.US[bi] <= best && best <= g.DS[bi])) continue;
    forms::Application::DoEvents();
    // Set before the branch is chosen, because ChooseBranch looks at it; ChooseRiverKm sets it
    // back to "no".
    viewer.planPick = "yes";
    Choose(*cboBranch, b);
    // The inverse of the list's order: in a branch ending at column 10, column 8 is entry 2.
    Choose(*lstRiverKm, static_cast<int>(g.DS[bi]) - best);
    viewer.selBranch = b;
    break;
  }
  lstRiverKm->SetFocus();
}

void frmViewBath::MarkSectionPress(double px, double py) {
  // Converted to the section's own scale, where y is an elevation that LayerAt can compare with
  // the layer edges.
  m_sectionPress = {picLay->UserX(px), picLay->UserY(py)};
  picLay->view->Refresh();
}

void frmViewBath::MarkProfilePress(double px, double py) {
  m_profilePress = {picRes->UserX(px), picRes->UserY(py)};
  picRes->view->Refresh();
}

// The layer at height y of the column: 2 above the grid, the column's last cell below it.
int frmViewBath::LayerAt(double y, int column, int w, const base::Array1<double>& top,
                         const base::Array1<double>& bottom) const {
  const ModelGrid& g = m_description.grid;
  if (y > g.EBOT[static_cast<size_t>(w)] + viewer.figures.gridDepth) return 2;
  const auto c = static_cast<size_t>(column);
  for (int k = 2; k <= g.NLay - 1; ++k) {
    const auto layer = static_cast<size_t>(k);
    // The first layer without a width ends the column. If the cells reach down to layer 12, a
    // press beneath them gets as far as k = 13 and gives 12.
    if (!(g.CWidth(c, layer) > 0)) return k - 1;
    // Both ends count, and the search runs downward, so a press exactly on the edge between layers
    // 5 and 6 gives 5.
    if (bottom[layer] <= y && y <= top[layer]) return k;
  }
  // Below the bottom of a column whose cells reach the grid's last layer.
  return g.NLay - 1;
}

void frmViewBath::PickSectionCell() {
  const ModelGrid& g = m_description.grid;
  viewer.clickSource = "layers";
  const std::string shown = cboBranch->Text();
  // Skips the three characters before the number: "Br 12" leaves "12".
  const int b = base::ClampInt32(base::ReadNumber(base::Trim(shown.size() > 3 ? shown.substr(3) : "")));
  const int w = FirstWaterbodyOf(g, b);
  if (w == 0) {
    base::MsgBox("picLay: Could not determine which waterbody!  Branch=" + std::to_string(b), base::MsgButtons::OK,
                 base::MsgIcon::Exclamation);
    return;
  }
  viewer.selLay = LayerAt(m_sectionPress.y, viewer.selCol, w, viewer.section.layTop, viewer.section.layBottom);
  // The zeros are not read: for "clicklay" the cell's edges are worked out from selCol and selLay.
  HighLightSelection(w, 0, viewer.selCol, 0, 0, m_sectionPress.y, "clicklay");
}

void frmViewBath::PickProfileCell() {
  const ModelGrid& g = m_description.grid;
  // With "none" chosen the profile is empty: nothing to pick.
  if (cboBranch->ListIndex() < 1) return;
  viewer.clickSource = "reservoir";
  const int b = viewer.selBranch;
  const auto bi = static_cast<size_t>(b);
  const double x = m_profilePress.x, L = viewer.figures.branchLength[bi];
  const auto us = static_cast<size_t>(g.US[bi]), ds = static_cast<size_t>(g.DS[bi]);
  int col = 0;
  double u = 0, d = 0;
  // A press beyond either end counts for the end column; u and d are the distances of the column's
  // upstream and downstream edges.
  if (x <= 0) {
    col = static_cast<int>(ds), u = g.DLX[ds], d = 0;
  } else if (x >= L) {
    col = static_cast<int>(us), u = L, d = L - g.DLX[us];
  } else {
    // Walks downstream from the upstream end. With lengths 500, 300 and 200 and x 350, the first
    // column covers 1000 to 500 and the second 500 to 200, so the second is taken.
    d = L;
    for (size_t i = us; i <= ds; ++i) {
      u = d;
      d = u - g.DLX[i];
      if (d < x && x < u) {
        col = static_cast<int>(i);
        break;
      }
    }
  }
  // A press on the edge two columns share falls in neither.
  if (col == 0) return;
  HighLightSelection(LastWaterbodyOf(g, b), static_cast<int>(ds), col, u, d, m_profilePress.y, "clickres");
}

// Draws over one cell of the profile, using the edges that HighLightSelection stored last. It
// serves both to mark a cell and to give it back its own colours.
void frmViewBath::ProfileCell(int layer, graphics::Color top, graphics::Color bottom) {
  const auto p = static_cast<size_t>(layer);
  // Before the first mark the arrays may not reach this layer, and there is nothing to draw over.
  if (p > viewer.resUpX.Upper()) return;
  graphics::Surface& s = *picRes->surface;
  const double xu = viewer.resUpX[p], xd = viewer.resDownX[p], yt = viewer.resTop[p], yb = viewer.resBottom[p];
  s.Line(xu, yt, xd, yt, top);
  s.Line(xd, yt, xd, yb, graphics::kBlack);
  s.Line(xd, yb, xu, yb, bottom);
  s.Line(xu, yb, xu, yt, graphics::kBlack);
}

void frmViewBath::SectionCell(int layer, graphics::Color color) {
  const auto p = static_cast<size_t>(layer);
  if (p > viewer.section.layLeft.Upper()) return;
  DrawLayerBox(*picLay->surface, viewer.section, p, color);
}

// Moves the mark to a new cell in section and profile together. For "clicklay" the caller has
// already set selLay, and just its edges in the profile are needed. For "clickres" the column is
// chosen first and the layer is then found from y. In both cases the cell becomes prevLay, so that
// the next call can undo it.
void frmViewBath::HighLightSelection(int w, int DS, int column, double u, double d, double y,
                                     const std::string& source) {
  const ModelGrid& g = m_description.grid;
  const auto nlay = static_cast<size_t>(g.NLay);
  if (viewer.prevLay != 0) {
    // Comes first, while selCol, the section and the res arrays still describe the old mark; the
    // steps below change them.
    const CellEdgeColors c = ProfileEdgeColors(g, viewer.figures, viewer.selBranch, viewer.selCol, viewer.prevLay);
    ProfileCell(viewer.prevLay, c.top, c.bottom);
    SectionCell(viewer.prevLay, graphics::kBlack);
  }
  const auto fresh = [&] {
    for (auto* a : {&viewer.resUpX, &viewer.resDownX, &viewer.resTop, &viewer.resBottom}) a->Resize(nlay), a->Fill(0);
    viewer.resTop[1] = g.EBOT[static_cast<size_t>(w)] + viewer.figures.gridDepth + g.HLay[1];
  };
  // The top of the marked layer: EBOT and the heights of the layers from it down.
  const auto topOf = [&](int layer) {
    // With EBOT 100, NLay 6 and heights of 2, layer 4 adds layers 4 and 5 and gives 104.
    double top = g.EBOT[static_cast<size_t>(w)];
    for (size_t k = static_cast<size_t>(std::max(layer, 2)); k + 1 <= nlay; ++k) top += g.HLay[k];
    return top;
  };
  if (source == "clicklay") {
    fresh();
    const auto b = static_cast<size_t>(viewer.selBranch), sel = static_cast<size_t>(viewer.selLay);
    double upstream = 0;
    // The sum includes the selected column, so taking it from the branch length gives that
    // column's downstream edge. Lengths 500, 300 and 200 with the second column selected give 1000
    // - 800 = 200, and 500 for the upstream edge.
    for (size_t i = static_cast<size_t>(g.US[b]); i <= static_cast<size_t>(viewer.selCol); ++i) upstream += g.DLX[i];
    const double xd = viewer.figures.branchLength[b] - upstream;
    viewer.resUpX[sel] = xd + g.DLX[static_cast<size_t>(viewer.selCol)];
    viewer.resDownX[sel] = xd;
    for (size_t k = 2; k <= sel; ++k) {
      viewer.resTop[k] = viewer.resTop[k - 1] - g.HLay[k - 1];
      viewer.resBottom[k] = viewer.resTop[k] - g.HLay[k];
    }
    WriteReadouts(topOf(viewer.selLay));
  } else if (source == "clickres") {
    // A changed column runs ChooseRiverKm here, which restores the old cell from the res arrays,
    // draws the new section and resets selLay and prevLay. The arrays may therefore be cleared
    // only afterwards, and the layer found after that.
    Choose(*lstRiverKm, DS - column);
    fresh();
    // All layers are filled, not just one, because LayerAt searches these edges for the press.
    for (size_t k = 2; k + 1 <= nlay; ++k) {
      viewer.resUpX[k] = u;
      viewer.resDownX[k] = d;
      viewer.resTop[k] = viewer.resTop[k - 1] - g.HLay[k - 1];
      viewer.resBottom[k] = viewer.resTop[k] - g.HLay[k];
    }
    viewer.selLay = LayerAt(y, viewer.selCol, w, viewer.resTop, viewer.resBottom);
    WriteReadouts(topOf(viewer.selLay));
  }
  const graphics::Color cyan = graphics::PaletteColor(kLightCyan);
  ProfileCell(viewer.selLay, cyan, cyan);
  SectionCell(viewer.selLay, cyan);
  picRes->view->Refresh();
  picLay->view->Refresh();
  // Also repairs the 0 that ChooseRiverKm may have left, so the new mark can be undone.
  viewer.prevLay = viewer.selLay;
  lstRiverKm->SetFocus();
}

void frmViewBath::LayerUp() {
  // The number is limited to 16 bits before the step, so adding 1 cannot overflow an int.
  const int n = base::ClampInt16(base::ReadNumber(txtLaySelect->Text())) + 1;
  if (n > m_description.grid.NLay - 1) return;
  // DrawPlanView reads the layer from the text box, so the text has to change first.
  txtLaySelect->SetText(std::to_string(n));
  DrawPlanView();
}

void frmViewBath::LayerDown() {
  const int n = base::ClampInt16(base::ReadNumber(txtLaySelect->Text())) - 1;
  // At layer 2 the button does nothing and the text stays as it is.
  if (n < 2) return;
  txtLaySelect->SetText(std::to_string(n));
  DrawPlanView();
}

void frmViewBath::ResetPlanZoom() { DrawPlanView(); }

void frmViewBath::CloseViewer() { form.Unload(); }

void frmViewBath::OpenViewerControl() {
  // A closed window is made anew, so that its load runs again; it is not destroyed from its own
  // Close handler.
  if (!control || m_controlClosed) {
    control = std::make_unique<frmViewBathCtrl>(m_description, m_settings.edition);
    forms::MdiArea::OpenBeside(form, control->form);
    control->ShowInEditor = ShowInEditor;
    // Only sets a flag; the old object is replaced at the next opening, when its handler is no
    // longer running.
    control->form.UnloadEvent = [this] { m_controlClosed = true; };
    m_controlClosed = false;
  }
  // Set at every opening, so the title follows the viewer's current caption even when the window
  // is reused.
  control->form.SetCaption(form.Caption() + "  Volume");
  control->form.Show();
}

void frmViewBath::ExportAdynXsecs() {
  const ModelGrid& g = m_description.grid;
  base::MsgBox("NBr=" + std::to_string(g.NBr));
  base::MsgBox(AdynLayerNote(g));
  base::MsgBox(AdynElevationNote(g));
  // The current folder, made absolute so that the editor finds the file whatever folder it starts in.
  std::error_code ec;
  const std::string path = base::JoinPath(std::filesystem::current_path(ec).string(), kAdynFileName);
  // A failed write is reported and ends here, so the editor is not asked to open a file that was
  // not written in full.
  if (auto written = WriteAdynXsecs(path, g); !written) {
    base::MsgBox(written.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  // The callback is optional; without one the export just leaves the file in the folder.
  if (ShowInEditor) ShowInEditor(path);
}

}  // namespace tez
