/*
 * Drives the main window: it builds the controls in code, loads the reference location and the
 * station catalogues, searches, and starts the met file builds. The constructor creates controls
 * and handlers; Form_Load must follow to fill them, and its false means that needed data could not
 * be loaded. A search fills three lists, a click in a list puts the station, its years and its
 * time shift into labels, and the build reads those labels back as input. The two build buttons
 * share one busy flag, because status texts let events run during a build.
 */
#include "metdata/app/frmMain.h"

#include <chrono>

#include "metdata/app/Launcher.h"
#include "metdata/app/LcdRoad.h"
#include "metdata/app/MessageBoxes.h"
#include "metdata/app/MetFileBuild.h"
#include "metdata/finder/CountryDetails.h"
#include "metdata/finder/FinderText.h"
#include "metdata/finder/ListSort.h"
#include "metdata/finder/SearchReport.h"
#include "metdata/finder/SourceFolders.h"
#include "metdata/finder/StationData.h"
#include "metdata/finder/TimeZones.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Prompt.h"
#include "platform/base/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Screen.h"
#include "platform/forms/ScopedFlag.h"

namespace wendlor {

namespace {

// The side panels end at 14300 + 4550 = 18850 twips, inside the design width. The release width
// needs to hold only the search frame, which ends at 120 + 14000 = 14120.
constexpr int32_t kDesignWidth = 19095;
constexpr int32_t kResearchHeight = 10750;
constexpr int32_t kReleaseWidth = 14400;
constexpr int32_t kReleaseHeight = 10500;

constexpr double kRowHeight = 315;
constexpr double kButtonHeight = 375;
constexpr double kListWidth = 13760;
// The number of tab-separated fields in a row, which the sort needs; ISHD rows carry two date
// columns more than the others.
constexpr int kListFields = 7;
constexpr int kIshdListFields = 9;

// The lists' tab stops in dialog units; one unit is a quarter of the font's mean character width.
constexpr double kTabStops[] = {32, 315, 355, 395, 432, 467, 502, 512};
// The first stop, 32 units, thus lies at 48 pixels and the sixth, 467 units, at 700.5.
constexpr double kPixelsPerDialogUnit = 1.5;
constexpr uint32_t kLinkBlue = 0xFF0000;  // red + 256 green + 65536 blue
constexpr uint32_t kStatusRed = 0x0000FF;

const char* const kIswoTitle = "ISWO - International Surface Weather Observations (1982-1997)";
const char* const kNcdcTitle = "U.S. Local Climate Data:  ULCD Unedited (1996-2003); QCLCD (2005-pres)";
const char* const kIshdTitle = "ISHD - Global Integrated Surface Hourly Data";

// The count may not exceed the eight entries of kTabStops. A list needs one stop fewer than it has
// columns, so seven columns take 6 and nine take 8.
std::vector<double> TabStopPixels(size_t count) {
  std::vector<double> pixels;
  for (size_t k = 0; k < count; ++k) pixels.push_back(kTabStops[k] * kPixelsPerDialogUnit);
  return pixels;
}

// One decimal, as the location boxes show it; an empty value stays empty.
std::string OneDecimal(const std::string& value) {
  // Blank text is caught before it is read as a number, so a missing elevation leaves its label
  // empty instead of showing a figure.
  return base::Trim(value).empty() ? std::string() : base::FormatPattern(base::ReadNumber(value), "0.0");
}

std::string HelpText() {
  const std::string cr = "\r";
  return "WENDLOR identifies the nearest meteorological stations (ISWO, US QCLCD, ISHD)" + cr +
         "for any location on earth." + msgBreak + "Step 1:" + cr +
         "Use the Browse... button to select a W2 control file for your reservoir," + cr +
         "or manually enter a latitude and longitude for any location.  In WENDLOR," + cr +
         "S hemispere latitudes and W hemisphere longitudes are negative." + msgBreak + "Step 2:" + cr +
         "Press a Find button." + msgBreak +
         "Stations in the Find area will be listed, sorted by distance from your reservoir." + msgBreak +
         "The Find area will enlarge automatically to find at least one station." + msgBreak +
         "To resort the list (ascending/descending), click a list header." + msgBreak +
         "To see an ISWO or ISHD station's group and full country name (below list)," + cr +
         "click a station in the ISWO or ISHD list.";
}

// A row with too few fields gives an empty string, so callers need not check the row's shape
// first.
std::string RowField(const std::string& row, size_t field) {
  std::vector<std::string> fields = base::Split(row, '\t');
  return field < fields.size() ? fields[field] : std::string();
}

}  // namespace

const std::vector<frmMain::WebLink>& frmMain::WebLinks() {
  // Built once, at the first call. The entries hold pointers to members, not to labels, so the
  // table can exist before the labels and BuildControls can create them through it.
  static const std::vector<WebLink> links = {
      {&frmMain::lblAllProducts, "NOAA", "https://www.noaa.gov/"},
      {&frmMain::lblSrchNCDC, "NCDC search", "https://www.ncdc.noaa.gov/oa/about/about.html"},
      {&frmMain::Label35, "NCDC popular", "https://www.ncdc.noaa.gov/oa/mpp/"},
      {&frmMain::lblISWO, "CD/DVD", "https://www.ncdc.noaa.gov/oa/mpp/cdroms.html"},
      {&frmMain::lblNCDC, "QCLCD", "https://www.ncdc.noaa.gov/qclcd/QCLCD?prior=N"},
      {&frmMain::lblISHD, "ISHD", "https://www.ncdc.noaa.gov/pls/plclimprod/poemain.accessrouter?datasetabbv=DS3505"},
      {&frmMain::Label15, "WebMET", "https://www.webmet.com/"},
      {&frmMain::Label30, "NVDS", "https://www.nnvl.noaa.gov/"},
      {&frmMain::Label34, "Time Zones", "https://www.travel.com.hk/region/timezone.htm"},
  };
  return links;
}

frmMain::frmMain(Edition edition, std::string programFolder) : m_edition(edition) {
  state.programFolder = std::move(programFolder);
  // Both hooks are stored as function objects and looked up when used: EndProgram after a failed
  // reload, and BuildLcdFiles when a build starts.
  EndProgram = [] { forms::Application::Quit(1); };
  BuildLcdFiles = [this](const std::string& year) { BuildAndConvertLcd(year); };
  BuildControls();
}

frmMain::~frmMain() = default;

// The caller owns the label and must keep it, since it is destroyed with its pointer. Texts that
// change go into members of their own, and fixed ones into m_captions.
std::unique_ptr<forms::Label> frmMain::Caption(forms::Container& parent, const std::string& text, double left,
                                               double top, double width) {
  auto label = std::make_unique<forms::Label>(parent, text);
  label->Move(left, top, width, 255);
  return label;
}

// Makes a panel with its caption as a label inside it. The label is kept in m_captions while the
// caller owns the panel, so content placed in the panel should start below the caption line.
std::unique_ptr<forms::Panel> frmMain::Frame(forms::Container& parent, const std::string& caption, double left,
                                             double top, double width, double height) {
  auto panel = std::make_unique<forms::Panel>(parent);
  panel->Move(left, top, width, height);
  m_captions.push_back(Caption(*panel, caption, 100, 40, width - 200));
  return panel;
}

// Builds one result list with a row of buttons above it as column headers. The headers pointer
// must lead to at least as many slots as there are columns, and columns may be at most nine, the
// length of the captions array.
void frmMain::BuildResultList(forms::Container& parent, double top, const std::string& title, size_t columns,
                              std::unique_ptr<forms::CommandButton>* headers,
                              std::unique_ptr<forms::ListBox>& list) {
  const char* captions[] = {"ID", title.c_str(), "Country", "DIST (km)", "ELEV (m)", "LAT", "LON", "BEGIN", "END"};
  std::vector<double> stops = TabStopPixels(columns - 1);
  double twipsPerPixel = forms::Screen::TwipsPerPixelX();
  for (size_t k = 0; k < columns; ++k) {
    // A column starts at the tab stop before it. Column 1 starts at 48 pixels, which is 720 twips
    // where a pixel is 15 twips wide; the first column starts at 0.
    double left = k == 0 ? 0 : stops[k - 1] * twipsPerPixel;
    // The date columns lie past the last stops; give their headers room for the dates.
    if (k >= 7) left = stops[5] * twipsPerPixel + static_cast<double>(k - 6) * 900;
    // Up to LAT a header reaches to the next stop. LON and the date columns have no usable stop
    // after them and are 900 wide.
    double right = k + 1 < columns && k + 1 < 7 ? stops[k] * twipsPerPixel : left + 900;
    headers[k] = std::make_unique<forms::CommandButton>(parent, captions[k]);
    headers[k]->Move(120 + left, top, right - left, 300);
  }
  // The list begins 300 twips down, directly under the headers, and gets the same stops they were
  // placed by, so the columns line up.
  list = std::make_unique<forms::ListBox>(parent);
  list->Move(120, top + 300, kListWidth, 1400);
  list->SetTabStops(stops);
}

// Creates the window's content from the top down, a container before its children. Handlers are
// attached near the end, when the controls they reach into exist.
void frmMain::BuildControls() {
  form.SetCaption("Find Nearby Meteorological Stations");
  // The release edition has no menu, and these pointers stay null there.
  if (m_edition == Edition::Research) {
    form.SetHasMenu(true);
    mnuOptions = std::make_unique<forms::MenuItem>(form, "&Options");
    mnuFolders = std::make_unique<forms::MenuItem>(*mnuOptions, "Paths...");
    mnuAboutActiveZip = std::make_unique<forms::MenuItem>(form, "&About ActiveZip...");
    mnuFolders->Click = [this] { mnuFolders_Click(); };
    mnuAboutActiveZip->Click = [this] { mnuAboutActiveZip_Click(); };
  }

  fraResLocation = Frame(form, "Specify your waterbody's location", 120, 60, 11000, 2200);
  forms::Panel& location = *fraResLocation;
  lblResName = Caption(location, "", 120, 330, 10700);
  m_captions.push_back(Caption(location, "LAT", 120, 720, 450));
  txtRLat = std::make_unique<forms::TextBox>(location);
  txtRLat->Move(600, 680, 1100, kRowHeight);
  txtRLat->SetToolTipText("Enter latitude (decimal).");
  m_captions.push_back(Caption(location, "LON*", 1850, 720, 550));
  txtRLon = std::make_unique<forms::TextBox>(location);
  txtRLon->Move(2400, 680, 1100, kRowHeight);
  txtRLon->SetToolTipText("Enter longitude (decimal).");
  m_captions.push_back(Caption(location, "BOT ELEV (m)", 3700, 720, 1150));
  lblREBot = Caption(location, "", 4900, 720, 900);
  m_captions.push_back(Caption(location, "WS ELEV (m)", 5900, 720, 1100));
  lblREWSur = Caption(location, "", 7050, 720, 900);
  lblWB = Caption(location, "waterbody:", 8150, 720, 950);
  cboWB = std::make_unique<forms::ComboBox>(location);
  cboWB->Move(9150, 680, 1500, kRowHeight);
  auto note = Caption(location,
                      "Enter LON as negative W of prime meridian and positive to E (i.e., LON is negative in US).  "
                      "Enter LAT as positive N of equator and negative to S.",
                      120, 1130, 10700);
  note->SetHeight(450);
  // The note is moved into the store after its height is set, because the local pointer is empty
  // from then on.
  m_captions.push_back(std::move(note));
  cmdBrowse = std::make_unique<forms::CommandButton>(location, "&Browse Control File...");
  cmdBrowse->Move(120, 1680, 3000, kButtonHeight);
  cmdBrowse->SetToolTipText("Find your reservoir's w2_con.npt file (W2 input file).");
  cmdHelp = std::make_unique<forms::CommandButton>(form, "&Help");
  cmdHelp->Move(11400, 200, 1200, kButtonHeight);
  cmdHelp->SetToolTipText("Help on how to use WENDLOR.");
  cmdClose = std::make_unique<forms::CommandButton>(form, "&Close");
  cmdClose->Move(11400, 700, 1200, kButtonHeight);
  cmdClose->SetToolTipText("Close WENDLOR.");

  fraLocate = Frame(form, "Find meteorological stations near your waterbody", 120, 2340, 14000, 7500);
  forms::Panel& locate = *fraLocate;
  auto radiusFrame = Frame(locate, "Find stations within radius", 120, 300, 2900, 1000);
  m_captions.push_back(Caption(*radiusFrame, "radius:", 120, 450, 600));
  txtRadius = std::make_unique<forms::TextBox>(*radiusFrame);
  txtRadius->Move(750, 420, 800, kRowHeight);
  m_captions.push_back(Caption(*radiusFrame, "km", 1600, 450, 350));
  // The index is the search method passed to FindStations: 1 searches by radius and 0 by latitude
  // and longitude offsets.
  cmdFind[1] = std::make_unique<forms::CommandButton>(*radiusFrame, "&Find");
  cmdFind[1]->Move(2000, 400, 750, kButtonHeight);
  cmdFind[1]->SetToolTipText("Find met stations in selected radius around your location.");

  auto boxFrame = Frame(locate, "Find stations within lat and lon offsets", 3120, 300, 4000, 1000);
  m_captions.push_back(Caption(*boxFrame, "lat (\xB1)", 120, 450, 620));
  txtDegLat = std::make_unique<forms::TextBox>(*boxFrame);
  txtDegLat->Move(750, 420, 600, kRowHeight);
  m_captions.push_back(Caption(*boxFrame, "lon (\xB1)", 1450, 450, 620));
  txtDegLon = std::make_unique<forms::TextBox>(*boxFrame);
  txtDegLon->Move(2080, 420, 600, kRowHeight);
  m_captions.push_back(Caption(*boxFrame, "degrees", 2750, 450, 650));
  cmdFind[0] = std::make_unique<forms::CommandButton>(*boxFrame, "&Find");
  cmdFind[0]->Move(3350, 400, 550, kButtonHeight);
  cmdFind[0]->SetToolTipText("Find met stations in selected lat-lon offset around your location.");

  auto reportFrame = Frame(locate, "View search results in NotePad", 7220, 300, 3200, 1000);
  chkISWO = std::make_unique<forms::CheckBox>(*reportFrame, "ISWO");
  chkISWO->Move(120, 450, 800, kRowHeight);
  chkNCDC = std::make_unique<forms::CheckBox>(*reportFrame, "LCD");
  chkNCDC->Move(950, 450, 700, kRowHeight);
  chkISHD = std::make_unique<forms::CheckBox>(*reportFrame, "ISHD");
  chkISHD->Move(1700, 450, 750, kRowHeight);
  // A check box holds 1 when checked, the value cmdView_Click tests for. At the start the report
  // therefore covers the three lists.
  for (forms::CheckBox* box : {chkISWO.get(), chkNCDC.get(), chkISHD.get()}) box->SetValue(1);
  cmdView = std::make_unique<forms::CommandButton>(*reportFrame, "&View");
  cmdView->Move(2500, 400, 600, kButtonHeight);

  auto linkFrame = Frame(locate, "Web links", 10520, 300, 3380, 1000);
  for (size_t k = 0; k < WebLinks().size(); ++k) {
    const WebLink& web = WebLinks()[k];
    // A reference to the window's own label pointer, so the assignment below fills the member that
    // the table entry names.
    auto& link = this->*web.label;
    link = std::make_unique<forms::Label>(*linkFrame, web.caption);
    // Link 4, for example, falls in column 1 of row 1, at left 1180 and top 510.
    const size_t column = k % 3, row = k / 3;  // three links a row
    link->Move(100 + static_cast<double>(column) * 1080, 280 + static_cast<double>(row) * 230, 1050, 225);
    link->SetForeColor(kLinkBlue);
    link->SetUnderline(true);
    // The handler takes its own copy of the address and does not refer to the loop's variables.
    std::string url = web.url;
    link->Click = [url] { OpenInBrowser(url, "nowait"); };
  }
  // The frames must live as long as the window. Moving the pointers does not move the panels, so
  // the controls created inside them keep a valid parent.
  m_frames.push_back(std::move(radiusFrame));
  m_frames.push_back(std::move(boxFrame));
  m_frames.push_back(std::move(reportFrame));
  m_frames.push_back(std::move(linkFrame));

  BuildResultList(locate, 1400, kIswoTitle, 7, cmdHeader.data(), lstFind);
  for (auto& header : cmdHeader) header->SetToolTipText("Click to resort (ascending/descending).");
  m_captions.push_back(Caption(locate, "Country Codes:", 120, 3120, 1250));
  lblCtryISWODetails = Caption(locate, "n/a", 1400, 3120, 8000);
  BuildResultList(locate, 3450, kNcdcTitle, 7, cmdHdr.data(), lstNCDCFind);
  BuildResultList(locate, 5250, kIshdTitle, 9, cmdHeadr.data(), lstISHDFind);
  m_captions.push_back(Caption(locate, "Country Codes:", 120, 6970, 1250));
  lblCtryISHDDetails = Caption(locate, "n/a", 1400, 6970, 7000);
  lblISHDSource = Caption(locate, "List ISHD stations in:", 8600, 6970, 1800);
  optIndex = std::make_unique<forms::OptionButton>(locate, "index");
  optIndex->Move(10450, 6940, 1000, kRowHeight);
  optDLoad = std::make_unique<forms::OptionButton>(locate, "d/l folder");
  optDLoad->Move(11500, 6940, 1400, kRowHeight);

  BuildStationPanel();
  BuildOnlinePanel();

  // The loop variable is captured by value, so each button passes its own index to the shared
  // handler.
  for (int k = 0; k < 2; ++k) cmdFind[static_cast<size_t>(k)]->Click = [this, k] { cmdFind_Click(k); };
  for (int k = 0; k < 7; ++k) {
    cmdHeader[static_cast<size_t>(k)]->Click = [this, k] { cmdHeader_Click(k); };
    cmdHdr[static_cast<size_t>(k)]->Click = [this, k] { cmdHdr_Click(k); };
  }
  for (int k = 0; k < 9; ++k) cmdHeadr[static_cast<size_t>(k)]->Click = [this, k] { cmdHeadr_Click(k); };
  cboWB->Click = [this] { cboWB_Click(); };
  cmdBrowse->Click = [this] { cmdBrowse_Click(); };
  cmdHelp->Click = [this] { cmdHelp_Click(); };
  cmdView->Click = [this] { cmdView_Click(); };
  cmdClose->Click = [this] { cmdClose_Click(); };
  lstFind->Click = [this] { lstFind_Click(); };
  lstNCDCFind->Click = [this] { lstNCDCFind_Click(); };
  lstISHDFind->Click = [this] { lstISHDFind_Click(); };
  optIndex->Click = [this] { optIndex_Click(); };
  optDLoad->Click = [this] { optDLoad_Click(); };
}

// Built in both editions; Form_Load hides it in the release edition. Handlers elsewhere may
// therefore use its controls without a null check, and they test its visibility to learn whether
// station data is wanted.
void frmMain::BuildStationPanel() {
  fraISWO = Frame(form, "Select Year and Create Model Input File", 14300, 60, 4550, 6000);
  forms::Panel& panel = *fraISWO;
  m_captions.push_back(Caption(panel, "Years:", 120, 330, 1000));
  lstYears = std::make_unique<forms::ListBox>(panel);
  lstYears->Move(120, 600, 1100, 2250);
  m_captions.push_back(Caption(panel, "Selections:", 1400, 330, 1500));
  m_captions.push_back(Caption(panel, "Type =", 1400, 620, 900));
  lblType = Caption(panel, "", 2350, 620, 2000);
  m_captions.push_back(Caption(panel, "Station =", 1400, 900, 900));
  lblStaCode = Caption(panel, "", 2350, 900, 2000);
  m_captions.push_back(Caption(panel, "Year =", 1400, 1180, 900));
  lblYr = Caption(panel, "", 2350, 1180, 2000);
  BuildModelChoice(panel, 1400, 1500, optW2, optRQUAL, chkFixedUI, chkIncludePrecip);
  chkDeleteFiles = std::make_unique<forms::CheckBox>(panel, "delete temporary files");
  chkDeleteFiles->Move(1400, 2400, 3000, kRowHeight);
  chkDeleteFiles->SetValue(1);

  lblTZListHdr = Caption(panel, "If data is in GMT, select time zone:", 120, 2950, 4300);
  lstTimeZones = std::make_unique<forms::ListBox>(panel);
  lstTimeZones->Move(120, 3220, 4300, 1500);
  // Only ISHD data may be in Greenwich time: the list waits for an ISHD station.
  lstTimeZones->SetEnabled(false);
  lblTZListHdr->SetEnabled(false);
  m_captions.push_back(Caption(panel, "ISHD Time Adj.:", 120, 4800, 1300));
  lblZoneAdjustment = Caption(panel, kNoZoneAdjustment, 1450, 4800, 1000);
  lblZoneAdjustment->SetForeColor(kLinkBlue);
  lblCheckIt = Caption(panel, "", 2500, 4800, 1500);
  cmdMetFile = std::make_unique<forms::CommandButton>(panel, "Create File");
  cmdMetFile->Move(120, 5200, 2000, 450);
  cmdMetFile->SetToolTipText("Create MET.XXXXXX.NPT file for W2.");
  lblStatus = Caption(panel, "", 2250, 5200, 2200);
  lblStatus->SetHeight(600);
  lblStatus->SetForeColor(kStatusRed);

  lstYears->Click = [this] { lstYears_Click(); };
  // The question belongs to a selection made with the mouse. Selections made by the program, as in
  // ShowIshdStationData, do not go through this event.
  lstTimeZones->MouseUp = [this] { lstTimeZones_MouseUp(); };
  // Attached after BuildModelChoice has set the starting values. The handler reaches into the
  // online panel, which is built after this one, so it must not run before both exist.
  optW2->Click = [this] { optW2_Click(); };
  optRQUAL->Click = [this] { optRQUAL_Click(); };
  chkIncludePrecip->Click = [this] { chkIncludePrecip_Click(); };
  cmdMetFile->Click = [this] { cmdMetFile_Click(); };
}

// Creates the same four controls for either panel and leaves them in the caller's pointers. The
// rows lie 300 twips apart, and W2 with hourly filling is the starting choice.
void frmMain::BuildModelChoice(forms::Panel& panel, double left, double top, std::unique_ptr<forms::OptionButton>& w2,
                               std::unique_ptr<forms::OptionButton>& rqual, std::unique_ptr<forms::CheckBox>& fill,
                               std::unique_ptr<forms::CheckBox>& precip) {
  w2 = std::make_unique<forms::OptionButton>(panel, "W2");
  w2->Move(left, top, 900, kRowHeight);
  rqual = std::make_unique<forms::OptionButton>(panel, "RQUAL");
  rqual->Move(left + 1000, top, 1200, kRowHeight);
  fill = std::make_unique<forms::CheckBox>(panel, "fill every hr on the hr");
  fill->Move(left, top + 300, 3000, kRowHeight);
  precip = std::make_unique<forms::CheckBox>(panel, "include precipitation");
  precip->Move(left, top + 600, 3000, kRowHeight);
  w2->SetValue(true);
  fill->SetValue(1);
}

void frmMain::BuildOnlinePanel() {
  fraOnline = Frame(form, "Create Model Input Manually (one sta per .LCD)", 14300, 6200, 4550, 3600);
  forms::Panel& panel = *fraOnline;
  const forms::FontSpec stepFont{"Arial", 14, true};
  const char* const steps[] = {"1.", "2.", "3."};
  const double stepTops[] = {330, 1050, 2950};
  for (size_t k = 0; k < 3; ++k) {
    // A step number is made taller and given a larger font before it is moved into the store.
    auto step = Caption(panel, steps[k], 120, stepTops[k], 400);
    step->SetHeight(450);
    step->SetFont(stepFont);
    m_captions.push_back(std::move(step));
  }
  cmdCreateStationFile = std::make_unique<forms::CommandButton>(
      panel, "Create Station File (*.LCD) From All-Station/Mo Files (yyyymo.zip)");
  cmdCreateStationFile->Move(550, 330, 3850, 600);
  cmdCreateStationFile->SetWordWrap(true);
  auto fileCaption = Caption(panel, "Station File - ASCII unedited hourly data from NCDC (*.LCD) :", 550, 1000, 3850);
  fileCaption->SetHeight(450);
  m_captions.push_back(std::move(fileCaption));
  txtFile = std::make_unique<forms::TextBox>(panel);
  txtFile->Move(550, 1470, 2800, kRowHeight);
  cmdBrowseFile = std::make_unique<forms::CommandButton>(panel, "Browse...");
  cmdBrowseFile->Move(3400, 1440, 1000, kButtonHeight);
  BuildModelChoice(panel, 550, 1900, optW2fromNCD, optRQUALfromNCD, chkFixedUIfromNCD, chkIncludePrecipfromNCD);
  cmdLC2Input = std::make_unique<forms::CommandButton>(panel, "Create Met File");
  cmdLC2Input->Move(550, 2950, 1800, 450);
  cmdLC2Input->SetBackColor(kStatusRed);
  lblStatusforNCD = Caption(panel, "", 2450, 2950, 2000);
  lblStatusforNCD->SetHeight(550);
  lblStatusforNCD->SetForeColor(kStatusRed);

  optW2fromNCD->Click = [this] { optW2fromNCD_Click(); };
  optRQUALfromNCD->Click = [this] { optRQUALfromNCD_Click(); };
  cmdBrowseFile->Click = [this] { cmdBrowseFile_Click(); };
  cmdLC2Input->Click = [this] { cmdLC2Input_Click(); };
  cmdCreateStationFile->Click = [this] { cmdCreateStationFile_Click(); };
}

// Fills the window and the shared state. A false return means that a catalogue or the country time
// zones could not be loaded, after the reason was shown, and that the steps after it were not
// done. The command tail may name a reference file to use in place of the default one.
bool frmMain::Form_Load(const std::string& commandTail) {
  state.reference = ReferenceLocation{};
  // The presence of rqual.exe in the program folder decides the mode. The mode selects the default
  // file, its reader and the filter of the browse dialog, so it is set before the file is read.
  state.programMode = base::FileExists(base::ResolvePath(base::JoinPath(state.programFolder, "rqual.exe")))
                          ? "rqual"
                          : "w2";
  cmdBrowse->SetCaption(state.programMode == "w2" ? "&Browse Control File..." : "&Browse *.RIC File...");

  bool research = m_edition == Edition::Research;
  if (research) {
    form.SetHeight(kResearchHeight);
    form.SetWidth(kDesignWidth);
  } else {
    form.SetHeight(kReleaseHeight);
    form.SetWidth(kReleaseWidth);
  }
  // Hiding fraISWO also switches off the lookup of station data in the list handlers, which test
  // whether the frame is visible.
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           fraISWO.get(), fraOnline.get(), optIndex.get(), optDLoad.get(), lblISHDSource.get()})
    control->SetVisible(research);
  // Centred only now, because the position depends on the size chosen above for the edition.
  form.SetLeft((forms::Screen::Width() - form.Width()) / 2);
  form.SetTop((forms::Screen::Height() - form.Height()) / 2);
  state.sortAscending = "no";
  for (forms::ListBox* list : {lstFind.get(), lstNCDCFind.get()}) list->SetTabStops(TabStopPixels(6));
  lstISHDFind->SetTabStops(TabStopPixels(8));

  std::string path = commandTail.empty()
                         ? base::JoinPath(state.programFolder, state.programMode == "w2" ? "w2_con.npt" : "test.ric")
                         : base::ToNativePath(commandTail);
  state.refLat = "0";
  state.refLon = "0";
  ReadReferenceFile(base::ResolvePath(path));

  if (!LoadCatalogues()) return false;
  if (research) {
    state.timeZoneList = FillTimeZoneList();
    // The time zone list counts from 1 and its Upper is the last valid index, whereas the list box
    // counts from 0.
    for (size_t k = 1; k <= state.timeZoneList.Upper(); ++k) lstTimeZones->AddItem(state.timeZoneList[k]);
    auto countryZones = LoadCountryTimeZones(state.programFolder);
    if (!countryZones) {
      ShowWarning(countryZones.error().message);
      return false;
    }
    ShowNotices(countryZones->warnings);
    state.countryTimeZones = std::move(countryZones->value);
    lblZoneAdjustment->SetCaption("None");
  }
  ResetSearchParameters();
  state.iswoFolder = ReadFolderFile(state.programFolder, kIswoFolderFile);
  state.ncdcFolder = ReadFolderFile(state.programFolder, kNcdcFolderFile);
  state.ishdFolder = ReadFolderFile(state.programFolder, kIshdFolderFile);
  ShowWaterbodyChoice();
  // With one waterbody there is nothing to choose, so the radius search starts at once. With none
  // there is no location from the file to search around.
  if (state.reference.waterbodyCount == 1) cmdFind_Click(1);
  return true;
}

namespace {

// Shows the load's warnings and puts its table in place; a failed load shows its error.
template <class Table, class Kind, class Target>
bool Take(base::Result<Loaded<Table>, Kind> loaded, Target& target) {
  // A failed load leaves the target as it was, which lets a caller keep the earlier table.
  if (!loaded) {
    ShowWarning(loaded.error().message);
    return false;
  }
  ShowNotices(loaded->warnings);
  // The target is constructed from the loaded table, so it may be a type of its own built around
  // the table.
  target = Target(std::move(loaded->value));
  return true;
}

}  // namespace

bool frmMain::LoadCatalogues() {
  Catalogues& c = state.catalogues;
  // The chain stops at the first table that fails, so the user sees one error box and the later
  // tables are not loaded.
  return Take(LoadIswoStations(state.programFolder), c.iswoStations) &&
         Take(LoadCountries(state.programFolder), c.countryRanges) &&
         Take(LoadQclcdStations(state.programFolder), c.qclcdStations) &&
         Take(LoadIshdStations(state.programFolder, "no", state.ishdFolder), c.ishdStations);
}

void frmMain::ReadReferenceFile(const std::string& path) {
  LocationReading reading = state.programMode == "w2" ? ReadW2Location(path) : ReadRicLocation(path);
  ShowNotices(reading.warnings);
  // An error does not end the method: the reading's location is taken over in any case, and the
  // window shows what it holds.
  if (reading.error) ShowWarning(reading.error->message);
  state.reference = std::move(reading.location);
  state.waterbodyTitle = base::Trim(state.reference.title);
  // The first waterbody is shown before the count is looked at, so the location must have an
  // element 1 even when nothing could be read.
  ShowReference(1);
  lblResName->SetCaption(state.waterbodyTitle);
}

// Copies one waterbody, counted from 1, into the state and the window. The index is not checked.
// The state keeps the text as read, while the boxes show it with one decimal.
void frmMain::ShowReference(size_t waterbody) {
  const ReferenceLocation& r = state.reference;
  state.refLat = r.wbLat[waterbody];
  state.refLon = r.wbLon[waterbody];
  state.refBottomElev = r.wbBottomElev[waterbody];
  state.refSurfaceElev = r.wbSurfaceElev[waterbody];
  txtRLat->SetText(OneDecimal(state.refLat));
  txtRLon->SetText(OneDecimal(state.refLon));
  lblREBot->SetCaption(OneDecimal(state.refBottomElev));
  lblREWSur->SetCaption(OneDecimal(state.refSurfaceElev));
}

// A search may write a larger area back into these boxes, so a new location starts again from the
// small default area.
void frmMain::ResetSearchParameters() {
  txtDegLat->SetText("1");
  txtDegLon->SetText("2");
  txtRadius->SetText("100");
}

void frmMain::ShowWaterbodyChoice() {
  int count = state.reference.waterbodyCount;
  // The box appears from two waterbodies on. It is cleared in any case, so that entries of an
  // earlier file do not remain.
  bool several = count > 1;
  lblWB->SetVisible(several);
  cboWB->SetVisible(several);
  cboWB->Clear();
  if (!several) return;
  for (int i = 1; i <= count; ++i) cboWB->AddItem("WB " + std::to_string(i));
  // Entry 0 is waterbody 1, the one ReadReferenceFile has already shown.
  cboWB->SetListIndex(0);
}

// Reads the boxes, searches, and shows the area used along with the stations found. A failure at
// either step leaves the rows of the last search in the lists.
void frmMain::cmdFind_Click(int index) {
  SearchBoxes boxes{txtRLat->Text(), txtRLon->Text(), txtDegLat->Text(), txtDegLon->Text(), txtRadius->Text()};
  auto point = ReadSearchPoint(boxes, state);
  if (!point) {
    // A missing latitude ends the search without a box; other faults in the input are explained.
    if (point.error().kind != SearchError::NoLatitude) ShowWarning(point.error().message);
    return;
  }
  // Placed after the input check, so a box about the input opens without the hourglass.
  forms::WaitPointer wait;
  lblCtryISWODetails->SetCaption("");
  lblCtryISHDDetails->SetCaption("");
  // The boxes are handed over as a local copy, and the window is updated from it only after a
  // successful search.
  auto found = FindStations(index, point.value(), boxes, state);
  if (!found) {
    ShowWarning(found.error().message);
    return;
  }
  // The help text promises that the area grows until a station is found; these lines show the user
  // the area that was used.
  txtDegLat->SetText(boxes.degLat);
  txtDegLon->SetText(boxes.degLon);
  txtRadius->SetText(boxes.radius);
  ShowList(*lstFind, found->iswo);
  ShowList(*lstNCDCFind, found->ncdc);
  ShowList(*lstISHDFind, found->ishd);
  // The lists were sorted by distance, and every sort leaves the focus on the radius Find.
  cmdFind[1]->SetFocus();
}

void frmMain::cboWB_Click() {
  // A negative index means that no entry is selected; without the test, -1 would become waterbody
  // 0 below.
  if (cboWB->ListIndex() < 0) return;
  // The box counts from 0 and the waterbodies from 1, so entry 2 shows waterbody 3.
  ShowReference(static_cast<size_t>(cboWB->ListIndex()) + 1);
  ResetSearchParameters();
  cmdFind_Click(1);
}

// Returns an empty string when the dialog is cancelled. The folder is remembered only after a real
// choice, and the next dialog opens there.
std::string frmMain::BrowseReferenceFile() {
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  if (state.programMode == "w2") {
    request.title = "Select W2 Control File";
    request.filter = "W2 Control files (w2_con*.npt)|w2_con*.npt";
  } else {
    request.title = "Select RQUAL coefficients file (*.ric)";
    request.filter = "RQUAL coeff files (*.ric)|*.ric";
  }
  request.initialFolder = m_currentFolder;
  std::optional<std::string> chosen = base::ChooseFile(request);
  if (!chosen || base::Trim(*chosen).empty()) return std::string();
  m_currentFolder = base::FolderOf(*chosen);
  return *chosen;
}

void frmMain::cmdBrowse_Click() {
  // Ask first, so a cancelled choice keeps the waterbodies of the file in use.
  std::string path = BrowseReferenceFile();
  if (path.empty()) return;
  // Emptied before the new file is read, and the country details go too, since they belong to a
  // station picked for the old location.
  state.reference = ReferenceLocation{};
  lblCtryISWODetails->SetCaption("");
  lblCtryISHDDetails->SetCaption("");
  {
    // This hourglass ends with the block, and the search below sets up its own.
    forms::WaitPointer wait;
    ReadReferenceFile(path);
    ResetSearchParameters();
    ShowWaterbodyChoice();
  }
  if (state.reference.waterbodyCount == 1) cmdFind_Click(1);
}

// Takes a copy of the rows in their present order, so the caller can clear or refill the list
// while it works on them.
std::vector<std::string> frmMain::ListText(const forms::ListBox& list) const {
  std::vector<std::string> rows;
  for (int k = 0; k < list.ListCount(); ++k) rows.push_back(list.List(k));
  return rows;
}

void frmMain::ShowList(forms::ListBox& list, const std::vector<std::string>& rows) {
  list.Clear();
  for (const std::string& row : rows) list.AddItem(row);
}

// Takes the rows out, sorts them and puts them back. The three lists share one sort direction in
// the state, so a sort of one list affects where the next one starts.
void frmMain::SortListBox(forms::ListBox& list, int column, int fieldCount) {
  cmdFind[1]->SetFocus();
  std::vector<std::string> rows = ListText(list);
  SortList(column, rows, fieldCount, state.sortAscending);
  ShowList(list, rows);
}

void frmMain::cmdHeader_Click(int index) { SortListBox(*lstFind, index, kListFields); }
void frmMain::cmdHdr_Click(int index) { SortListBox(*lstNCDCFind, index, kListFields); }
void frmMain::cmdHeadr_Click(int index) { SortListBox(*lstISHDFind, index, kIshdListFields); }

void frmMain::cmdHelp_Click() { base::MsgBox(HelpText(), base::MsgButtons::OK, base::MsgIcon::Information); }

void frmMain::cmdView_Click() {
  // The report takes the boxes as they read now, but the search method and the rows come from the
  // last search. Rows appear in the order the user last sorted them.
  SearchBoxes boxes{txtRLat->Text(), txtRLon->Text(), txtDegLat->Text(), txtDegLon->Text(), txtRadius->Text()};
  ResultLists lists{ListText(*lstFind), ListText(*lstNCDCFind), ListText(*lstISHDFind)};
  ReportLists include{chkISWO->Value() == 1, chkNCDC->Value() == 1, chkISHD->Value() == 1};
  std::string path = base::JoinPath(state.programFolder, kSearchReportFile);
  // The report is written to one fixed file in the program folder, so a new report takes the place
  // of the last one.
  auto written = WriteSearchReport(path, SearchReportLines(boxes, state.searchMethod, lists, include));
  if (!written) {
    ShowWarning(written.error().message);
    return;
  }
  RunProgram({textViewerPath, path}, "nowait");
}

void frmMain::cmdClose_Click() { form.Unload(); }

// Keeps the selection to one list, on which cmdMetFile_Click relies to find the station. Callers
// do this before they write the country details: should the change raise the other list's Click,
// that handler empties a details label first and then stops at its index test.
void frmMain::SelectOnly(forms::ListBox& list) {
  for (forms::ListBox* other : {lstFind.get(), lstNCDCFind.get(), lstISHDFind.get()})
    if (other != &list && other->ListIndex() >= 0) other->SetListIndex(-1);
}

// Run before a station's data is looked up, so that a failed lookup leaves no path or years of the
// station chosen before.
void frmMain::ClearSelectedStation() {
  state.stationDataPath.clear();
  lstYears->Clear();
  lblYr->SetCaption(" ");
}

void frmMain::ShowYears(const std::vector<std::string>& years) {
  lstYears->Clear();
  for (const std::string& year : years) lstYears->AddItem(year);
}

void frmMain::TimeZonesOff() {
  lstTimeZones->SetListIndex(-1);
  lstTimeZones->SetEnabled(false);
  lblTZListHdr->SetEnabled(false);
  // Without this reset a shift chosen for an ISHD station would still stand in the label that the
  // build reads.
  lblZoneAdjustment->SetCaption(kNoZoneAdjustment);
  lblCheckIt->SetCaption("");
}

void frmMain::lstFind_Click() {
  lblCtryISHDDetails->SetCaption("");
  // Also stops a Click that comes without a selection, before the row is read with a negative
  // index.
  if (lstFind->ListIndex() < 0) return;
  SelectOnly(*lstFind);
  std::string row = lstFind->List(lstFind->ListIndex());
  lblCtryISWODetails->SetCaption(IswoCountryDetails(RowField(row, 0), state.catalogues.countryRanges));
  ClearSelectedStation();
  // In the release edition the frame is hidden, and a click shows the country details only.
  if (fraISWO->Visible()) ShowIswoStationData(row);
}

// Expects the frame's labels to have been cleared by the caller. The station code is shown before
// the lookup, so it stays visible when the lookup fails and the year list is empty.
void frmMain::ShowIswoStationData(const std::string& row) {
  std::string code = row.substr(0, 6);
  lblStaCode->SetCaption(code);
  auto data = FindIswoStationData(state.iswoFolder, code);
  if (!data) {
    // The error's kind decides the icon, so this goes through ShowNotice and not ShowWarning,
    // which has a fixed icon.
    ShowNotice({data.error().message, IconOf(data.error().kind)});
    return;
  }
  state.stationDataPath = data->stationDataPath;
  lblType->SetCaption(" ISWO");
  chkIncludePrecip->SetEnabled(false);
  lblYr->SetCaption(" ");
  ShowYears(data->years);
  cmdMetFile->SetCaption("Create Met File");
  TimeZonesOff();
}

void frmMain::lstNCDCFind_Click() {
  lblCtryISWODetails->SetCaption("");
  lblCtryISHDDetails->SetCaption("");
  if (lstNCDCFind->ListIndex() < 0) return;
  SelectOnly(*lstNCDCFind);
  ClearSelectedStation();
  lblType->SetCaption("NCDC");
  // The key has five characters here, the same length that BuildLcdFromMonthlyZips cuts from the
  // row; ISWO and ISHD codes take six.
  lblStaCode->SetCaption(lstNCDCFind->List(lstNCDCFind->ListIndex()).substr(0, 5));
  // The system clock counts in UTC, so around New Year this year can differ from the local one for
  // some hours.
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  ShowYears(LcdYears(static_cast<int>(today.year())));
  // The caption is for the user only. The same handler runs for the three sources and tells them
  // apart by the list that has a selection.
  cmdMetFile->SetCaption("Create .LCD File");
  TimeZonesOff();
}

void frmMain::lstISHDFind_Click() {
  lblCtryISWODetails->SetCaption("");
  if (lstISHDFind->ListIndex() < 0) return;
  SelectOnly(*lstISHDFind);
  std::string row = lstISHDFind->List(lstISHDFind->ListIndex());
  // The details must be in their label before ShowIshdStationData runs, which reads them from
  // there to choose the time zone.
  lblCtryISHDDetails->SetCaption(
      IshdCountryDetails(RowField(row, 0), RowField(row, 2), state.catalogues.countryRanges));
  ClearSelectedStation();
  lblType->SetCaption("ISHD");
  // Trimmed, because the lookup takes the station code from this caption and not from the row.
  lblStaCode->SetCaption(base::Trim(row.substr(0, 6)));
  cmdMetFile->SetCaption("Create Met File");
  if (fraISWO->Visible()) ShowIshdStationData(row);
}

// Works from the row and from two captions that lstISHDFind_Click has set beforehand. On success
// the time zone list is opened with a proposed entry, which the user may replace.
void frmMain::ShowIshdStationData(const std::string& row) {
  auto data = FindIshdStationData(state.ishdFolder, lblStaCode->Caption());
  if (!data) {
    ShowNotice({data.error().message, IconOf(data.error().kind)});
    return;
  }
  ShowNotices(data->warnings);
  state.stationDataPath = data->stationDataPath;
  ShowYears(data->years);

  // The proposal comes with three parts that belong together: the entry to select, the shift for
  // the build, and a remark shown beside it.
  TimeOffsetChoice choice = ChooseTimeOffset(row, lblCtryISHDDetails->Caption(), state.countryTimeZones,
                                             state.timeZoneList);
  lstTimeZones->SetEnabled(true);
  lblTZListHdr->SetEnabled(true);
  lstTimeZones->SetListIndex(choice.listIndex);
  lblZoneAdjustment->SetCaption(choice.zoneAdjustment);
  lblCheckIt->SetCaption(choice.checkText);
}

void frmMain::ReloadIshd(const char* filter) {
  // The filter is "no" for the index and "yes" for the download folder; Form_Load starts with
  // "no".
  if (!Take(LoadIshdStations(state.programFolder, filter, state.ishdFolder), state.catalogues.ishdStations)) {
    EndProgram();
    // EndProgram is a replaceable hook and may return, so the search must be kept from running
    // after it.
    return;
  }
  // The list still shows rows from the former catalogue, so the radius search is run again.
  cmdFind_Click(1);
}

void frmMain::optIndex_Click() { ReloadIshd("no"); }
void frmMain::optDLoad_Click() { ReloadIshd("yes"); }

void frmMain::lstYears_Click() {
  // The build reads the year both from this label and from the list's selection, so a click has to
  // bring the label up to date.
  if (lstYears->ListIndex() >= 0) lblYr->SetCaption(lstYears->List(lstYears->ListIndex()));
}

void frmMain::lstTimeZones_MouseUp() {
  base::MsgResult answer =
      base::MsgBox("You should only select a time-zone if conversion from GMT is needed." + msgBreak + "Are you sure?",
                   base::MsgButtons::YesNo, base::MsgIcon::Question);
  if (answer != base::MsgResult::Yes) {
    // The selection is removed but the shift in the label is not touched, so the mouse alone
    // cannot change the build's input.
    lstTimeZones->SetListIndex(-1);
    return;
  }
  // Released over no entry: the shift keeps what it was, which the builder can read.
  if (lstTimeZones->ListIndex() < 0) return;
  lblZoneAdjustment->SetCaption(ZoneAdjustment(lstTimeZones->List(lstTimeZones->ListIndex())));
  // Replaces the remark on the program's proposal, so the user can see that the shift is now their
  // own choice.
  lblCheckIt->SetCaption("(user)");
}

namespace {

// RQUAL files are always filled on every whole hour, so RQUAL locks the fill check box checked;
// W2 checks it again and leaves it free.
void LockFill(forms::CheckBox& fill, bool locked) {
  // Checked before it is locked, since a disabled box could not be checked by the user any more.
  fill.SetValue(1);
  fill.SetEnabled(!locked);
}

}  // namespace

void frmMain::optW2_Click() {
  LockFill(*chkFixedUI, false);
  // The choice is copied to the lower panel because ConvertLcdFile reads the model there, also
  // when the build was started from this panel. A choice made in the lower panel is not copied
  // back.
  optW2fromNCD->SetValue(true);
}

void frmMain::optRQUAL_Click() {
  LockFill(*chkFixedUI, true);
  optRQUALfromNCD->SetValue(true);
}

void frmMain::optW2fromNCD_Click() { LockFill(*chkFixedUIfromNCD, false); }
void frmMain::optRQUALfromNCD_Click() { LockFill(*chkFixedUIfromNCD, true); }

void frmMain::chkIncludePrecip_Click() { chkIncludePrecipfromNCD->SetValue(chkIncludePrecip->Value()); }

void frmMain::cmdBrowseFile_Click() {
  // Kept so that a cancelled dialog leaves the path that was there, without blanks at its ends.
  std::string remembered = base::Trim(txtFile->Text());
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = "Provide Path to .lcd File";
  request.defaultExtension = "lcd";
  request.filter = "downloaded ASCII hourly files (Climate Data) (*.lcd)|*.lcd";
  std::optional<std::string> chosen = base::ChooseFile(request);
  // The path keeps its case: the file is opened by it.
  txtFile->SetText(chosen ? base::Trim(*chosen) : remembered);
}

void frmMain::mnuFolders_Click() {
  // A window that is still open is only brought up again, and edits not yet saved stay in its
  // boxes. A closed one is built anew and reads the folder files again.
  if (!folderWindow || !folderWindow->form.Loaded()) {
    folderWindow = std::make_unique<frmFolders>(state);
    folderWindow->Form_Load();
    folderWindow->form.CentreOn(form);
  }
  folderWindow->form.Show();
}

void frmMain::mnuAboutActiveZip_Click() {
  base::MsgBox("Zip archives are opened and unpacked with libzip.", base::MsgButtons::OK, base::MsgIcon::Information,
               "About ActiveZip");
}

void frmMain::cmdMetFile_Click() {
  // The status hook below lets events run, so a second click can arrive here while the first build
  // is still at work.
  if (m_building) return;
  // The flag falls back when this object goes out of scope, whichever way the method ends.
  forms::ScopedFlag building(m_building, true);
  MetFileChoice choice;
  // The first list with a selection decides. Without any, the kind stays None, which CreateMetFile
  // passes to the ISWO build, where the checks for a listed and a selected year give the user a
  // message.
  for (auto [list, kind] : {std::pair{lstNCDCFind.get(), SelectedList::Ncdc}, std::pair{lstISHDFind.get(), SelectedList::Ishd},
                            std::pair{lstFind.get(), SelectedList::Iswo}}) {
    if (list->ListIndex() < 0) continue;
    choice.list = kind;
    choice.stationRow = list->List(list->ListIndex());
    break;
  }
  choice.yearCount = lstYears->ListCount();
  if (lstYears->ListIndex() >= 0) choice.yearText = base::Trim(lstYears->List(lstYears->ListIndex()));
  choice.staCode = lblStaCode->Caption();
  // The year goes over twice: this caption is used in file names, while yearText above is the
  // trimmed selection that the checks and the LCD road use.
  choice.yr = lblYr->Caption();
  choice.stationDataPath = state.stationDataPath;
  choice.zoneAdjustment = lblZoneAdjustment->Caption();
  choice.model = optRQUAL->Value() ? MetModel::Rqual : MetModel::W2;
  choice.fillEveryHour = chkFixedUI->Value() == 1;
  choice.latText = txtRLat->Text();
  choice.lonText = txtRLon->Text();
  MetFileHooks hooks;
  // Events are run after each text, since the build works on this thread and the label would not
  // be repainted until it ended.
  hooks.status = [this](const std::string& text) {
    lblStatus->SetCaption(text);
    forms::Application::DoEvents();
  };
  hooks.lcdRoad = BuildLcdFiles;
  // The build keeps a reference to the hooks, so they must live until this call returns, as the
  // local object does.
  CreateMetFile(choice, state.programFolder, hooks);
}

// The LCD road behind Create File: collects the station file, then converts it. It runs while
// cmdMetFile_Click holds the busy flag, so it calls ConvertLcdFile directly; cmdLC2Input_Click
// would see the flag and do nothing.
void frmMain::BuildAndConvertLcd(const std::string& year) {
  if (lstNCDCFind->ListIndex() < 0) return;
  LcdCollectChoice choice{state.ncdcFolder, year, lstNCDCFind->List(lstNCDCFind->ListIndex()),
                          chkDeleteFiles->Value() == 1};
  auto stationFile = BuildLcdFromMonthlyZips(choice, [this](const std::string& text) {
    lblStatus->SetCaption(text);
    forms::Application::DoEvents();
  });
  // A failed collection leaves nothing to convert: the box still names an older file.
  if (!stationFile) return;
  // The text box is the handover: ConvertLcdFile takes its file from there, just as it does for a
  // file the user picked.
  txtFile->SetText(*stationFile);
  cmdBrowseFile->SetEnabled(false);
  ConvertLcdFile();
}

void frmMain::cmdLC2Input_Click() {
  // The builds let events run while they report, and share one temporary folder: a click that
  // starts another while one runs would delete the first one's files.
  if (m_building) return;
  // This is the same flag that cmdMetFile_Click uses, so neither button can start a build during
  // the other's.
  forms::ScopedFlag building(m_building, true);
  ConvertLcdFile();
}

// Converts the file named in the lower panel's box. Model and filling come from that panel, the
// location from the main boxes and the station code from the upper panel. It does not test the
// busy flag, so its callers must hold it.
void frmMain::ConvertLcdFile() {
  LcdConvertChoice choice;
  choice.file = txtFile->Text();
  choice.model = optRQUALfromNCD->Value() ? MetModel::Rqual : MetModel::W2;
  choice.fillEveryHour = chkFixedUIfromNCD->Value() == 1;
  choice.latText = txtRLat->Text();
  choice.lonText = txtRLon->Text();
  choice.staCode = lblStaCode->Caption();
  // Progress goes to the lower panel's label here, while the collection before it reports in the
  // upper one.
  ConvertLcdToMetFile(choice, state.programFolder, [this](const std::string& text) {
    lblStatusforNCD->SetCaption(text);
    forms::Application::DoEvents();
  });
}

void frmMain::cmdCreateStationFile_Click() {
  base::MsgBox("This routine is not complete (it won't create a .lcd file)." + msgBreak +
                   "It will just show a list of stations in the .zip file you select.",
               base::MsgButtons::OK, base::MsgIcon::Information);
  base::FileDialogRequest request;
  request.mode = base::FileDialogMode::Open;
  request.title = "Select yyyymo.zip File for a Year (Any Month)";
  request.defaultExtension = "zip";
  request.filter = "All Station Monthly Files (*.zip)|*.zip";
  std::optional<std::string> chosen = base::ChooseFile(request);
  // The path keeps its case: the archive is opened by it.
  std::string archive = chosen ? base::Trim(*chosen) : std::string();
  // A cancelled dialog and a file that does not exist end here without a box.
  if (archive.empty() || !base::FileExists(archive)) return;
  std::string stationFile;
  std::optional<std::vector<std::string>> rows;
  {
    // The hourglass covers the reading, boxes about a failed archive included, and is gone before
    // the station window opens.
    forms::WaitPointer wait;
    rows = ReadArchiveStationList(archive, stationFile);
  }
  // The reader has already shown the reason, so nothing is added here.
  if (!rows) return;
  // A window still open is used again and keeps its place on the screen; ShowStations replaces its
  // rows.
  if (!stationListWindow || !stationListWindow->form.Loaded()) {
    stationListWindow = std::make_unique<frmCreateStationFile>();
    stationListWindow->form.CentreOn(form);
  }
  stationListWindow->ShowStations(stationFile, *rows);
}

}  // namespace wendlor
