#include "interface/viewer/frmViewBath.h"

#include <algorithm>

#include "interface/ProgramSettings.h"
#include "interface/helpers/FormParts.h"
#include "interface/model.h"
#include "interface/viewer/PlanView.h"
#include "interface/viewer/ProfileView.h"
#include "interface/viewer/ViewerState.h"
#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Screen.h"

namespace tez {
namespace {

constexpr uint32_t kBlueText = 0xFF0000;  // red + 256 green + 65536 blue
constexpr int kLightCyan = 11;

size_t At(double index) { return static_cast<size_t>(index); }

// The branch number of a branch box entry: the number after its first blank, none without one.
std::optional<int> BranchOfEntry(const std::string& entry) {
  const auto blank = entry.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  return base::ClampInt32(base::ReadNumber(entry.substr(blank + 1)));
}

}  // namespace

ViewerPicture::ViewerPicture(forms::Container& parent, const std::string& tip)
    : surface(graphics::Surface::ForScreen(1, 1)), view(std::make_unique<forms::SurfaceView>(parent, *surface)) {
  view->SetToolTipText(tip);
}

void ViewerPicture::Move(double left, double top, double width, double height) {
  view->Move(left, top, width, height);
  surface->Resize(std::max(1, static_cast<int>(width / forms::Screen::TwipsPerPixelX())),
                  std::max(1, static_cast<int>(height / forms::Screen::TwipsPerPixelY())));
}

frmViewBath::frmViewBath() {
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
  cmdClose = Button(form, "&Close", 10200, 7440, 1335, 375);
  cmdClose->SetToolTipText("Close window");

  form.Resize = [this] { LayoutViewerWindow(); };
  cboBranch->Click = [this] { ChooseBranch(); };
  lstRiverKm->Click = [this] { ChooseRiverKm(); };
  cmdUp->Click = [this] { LayerUp(); };
  cmdDn->Click = [this] { LayerDown(); };
  cmdReset->Click = [this] { ResetPlanZoom(); };
  cmdClose->Click = [this] { CloseViewer(); };
}

frmViewBath::~frmViewBath() = default;

bool frmViewBath::DrawPlanView() {
  const ModelGrid& g = model.grid;
  const auto layer = PlanLayer(txtLaySelect->Text(), g.NLay);
  if (!layer) {
    base::MsgBox(PlanLayerRangeMessage(g.NLay), base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return false;
  }
  PlanViewRequest request{*layer, std::nullopt, chkFixPV->Value() == 1, settings.pi};
  auto drawn = tez::DrawPlanView(*picConnect->surface, g, request, viewer.saved);
  picConnect->view->Refresh();
  if (!drawn.ok()) {
    base::MsgBox(PlanViewFailure(drawn.error().kind), base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return false;
  }
  viewer.outlines = std::move(drawn.value());
  return true;
}

void frmViewBath::SetViewerCaption() {
  const ModelGrid& g = model.grid;
  form.SetCaption(g.NWB > 1 ? "Bathymetry:  " + std::to_string(g.NWB) + " waterbodies"
                            : "Bathymetry:  1 waterbody [" + base::Trim(model.control.bathTitle) + "]");
}

void frmViewBath::ShowViewerWindow() {
  const ModelGrid& g = model.grid;
  viewer.selCol = g.NBr >= 1 && g.DS.Upper() >= 1 ? static_cast<int>(g.DS[1]) : 0;
  viewer.planPick = "no";
  lblStats->SetCaption(std::to_string(g.NBr) + (g.NBr == 1 ? " branch" : " branches") + "   (" +
                       std::to_string(g.NCol) + " columns" + "   " + std::to_string(g.NLay) + " layers)");
  lblLaySelect->SetCaption("Layer to Display (2-" + std::to_string(g.NLay - 1) + "):");
  viewer.saved = PlanExtent{};
  if (!DrawPlanView()) {
    form.Show();
    return;
  }
  // The plan layout has checked the grid's indices by now.
  viewer.figures = ComputeGridFigures(g);
  SetViewerCaption();
  {
    cboBranch->Clear();
    cboBranch->AddItem("none");
    for (int b = 1; b <= g.NBr; ++b) cboBranch->AddItem("Br " + std::to_string(b));
  }
  form.SetTop((forms::Screen::Height() - form.Height()) / 2);
  form.SetLeft((forms::Screen::Width() - form.Width()) / 2);
  form.Show();
  LayoutViewerWindow();
  viewer.clickSource = "segments";
  cboBranch->SetListIndex(1);
}

void frmViewBath::LayoutViewerWindow() {
  const double width = form.Width(), height = form.Height();
  if (form.State() == forms::WindowState::Minimized || width < 12000 || height < 7000) return;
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
  const double S = (width - 500 - layRight) / 3;
  if (S > 100) {
    cboBranch->SetWidth(S);
    lstRiverKm->SetWidth(S);
    cmdClose->SetWidth(2 * S);
  }
  const double L2 = lstRiverKm->Left() + lstRiverKm->Width() + 100;
  cmdClose->SetLeft(L2);
  for (forms::Panel* frame : {fraLaySelect.get(), fraXSec.get()}) {
    frame->SetLeft(L2);
    if (S > 0) frame->SetWidth(2 * S);
  }
  form.Refresh();
  if (!DrawPlanView()) return;
  SetViewerCaption();
  if (cboBranch->ListCount() > 1) {
    cboBranch->SetListIndex(0);
    cboBranch->SetListIndex(1);
  }
  lstRiverKm->SetFocus();
}

void frmViewBath::ChooseBranch() {
  const ModelGrid& g = model.grid;
  lstRiverKm->Clear();
  if (cboBranch->Text() == "none" || cboBranch->ListIndex() < 1) {
    picLay->surface->Cls();
    picRes->surface->Cls();
    picLay->view->Refresh();
    picRes->view->Refresh();
    lblLay->SetCaption("");
    return;
  }
  viewer.redrawProfile = "yes";
  viewer.selBranch = cboBranch->ListIndex();
  viewer.prevLay = 0;
  const auto b = static_cast<size_t>(viewer.selBranch);
  // River km of each segment's downstream end, counted upstream from the branch's end.
  double km = 0;
  lstRiverKm->AddItem(base::FormatPattern(km, "0.00"));
  for (int i = static_cast<int>(g.DS[b]) - 1; i >= static_cast<int>(g.US[b]); --i) {
    km += g.DLX[static_cast<size_t>(i) + 1] / 1000;
    lstRiverKm->AddItem(base::FormatPattern(km, "0.00"));
  }
  if (viewer.planPick != "yes") lstRiverKm->SetListIndex(0);
  lstRiverKm->SetFocus();
}

void frmViewBath::Outline(int column, graphics::Color color) {
  const auto i = static_cast<size_t>(column);
  const PlanOutlines& o = viewer.outlines;
  if (i > o.planX0.Upper()) return;
  graphics::Surface& s = *picConnect->surface;
  s.Line(o.planX0[i], o.planY0[i], o.planX1[i], o.planY1[i], color);
  s.Line(o.planX1[i], o.planY1[i], o.planX2[i], o.planY2[i], color);
  s.Line(o.planX2[i], o.planY2[i], o.planX3[i], o.planY3[i], color);
  s.Line(o.planX3[i], o.planY3[i], o.planX0[i], o.planY0[i], color);
}

void frmViewBath::ChooseRiverKm() {
  const ModelGrid& g = model.grid;
  viewer.planPick = "no";
  const auto branch = BranchOfEntry(cboBranch->Text());
  if (!branch) {
    base::MsgBox("Error... No branch selected!", base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  if (*branch < 1 || *branch > g.NBr || lstRiverKm->ListIndex() < 0) return;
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
  if (viewer.redrawProfile == "yes") {
    const auto profile = DrawReservoirLabeled(*picRes->surface, g, viewer.figures, *branch);
    picRes->view->Refresh();
    if (profile.ok()) {
      viewer.redrawProfile = "no";
    } else {
      base::MsgBox(profile.error().message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    }
  }
  viewer.selLay = 2;
  const int w = FirstWaterbodyOf(g, *branch);
  if (w == 0) {
    base::MsgBox("lstRiverKm:  Could not determine which waterbody!  Branch=" + std::to_string(*branch),
                 base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  const auto c = static_cast<size_t>(viewer.selCol), k = static_cast<size_t>(viewer.selLay);
  lblBrStat->SetCaption(" " + std::to_string(viewer.selBranch) + "   " + std::to_string(viewer.selCol) + "    " +
                        std::to_string(viewer.selLay) + "   " +
                        base::NumberTextTrimmed(g.EBOT[static_cast<size_t>(w)] + viewer.figures.gridDepth) + "m");
  lblCellDim->SetCaption("   " + base::FormatPattern(g.CWidth(c, k), "0.0") + "     " +
                         base::FormatPattern(g.DLX[c], "0.0") + "    " + base::FormatPattern(g.HLay[k], "0.00"));
  // The previous segment gets its own colour back; the selected one is outlined in light cyan.
  if (previous > 0) Outline(previous, SegmentColor(g, previous));
  Outline(viewer.selCol, graphics::PaletteColor(kLightCyan));
  picConnect->view->Refresh();
  viewer.prevLay = 0;
}

void frmViewBath::LayerUp() {
  const int n = base::ClampInt16(base::ReadNumber(txtLaySelect->Text())) + 1;
  if (n > model.grid.NLay - 1) return;
  txtLaySelect->SetText(std::to_string(n));
  DrawPlanView();
}

void frmViewBath::LayerDown() {
  const int n = base::ClampInt16(base::ReadNumber(txtLaySelect->Text())) - 1;
  if (n < 2) return;
  txtLaySelect->SetText(std::to_string(n));
  DrawPlanView();
}

void frmViewBath::ResetPlanZoom() { DrawPlanView(); }

void frmViewBath::CloseViewer() { form.Unload(); }

}  // namespace tez
