#pragma once
// The main window "Find Nearby Meteorological Stations": the reference location, the search
// commands, the three result lists, the report and the web links; in the research edition also
// the selected station's panel and the builders' options, which the met-file builders read.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metdata/app/frmCreateStationFile.h"
#include "metdata/app/frmFolders.h"
#include "metdata/finder/FinderState.h"
#include "metdata/finder/StationSearch.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TextBox.h"

namespace wendlor {

enum class Edition { Release, Research };

class frmMain {
 public:
  frmMain(Edition edition, std::string programFolder);
  ~frmMain();
  frmMain(const frmMain&) = delete;
  frmMain& operator=(const frmMain&) = delete;

  // The start-up sequence; false when a missing catalogue ends the program.
  bool Form_Load(const std::string& commandTail);

  void cmdFind_Click(int index);
  void cboWB_Click();
  void cmdBrowse_Click();
  void cmdHeader_Click(int index);
  void cmdHdr_Click(int index);
  void cmdHeadr_Click(int index);
  void cmdHelp_Click();
  void cmdView_Click();
  void cmdClose_Click();
  void lstFind_Click();
  void lstNCDCFind_Click();
  void lstISHDFind_Click();
  void optIndex_Click();
  void optDLoad_Click();
  void mnuFolders_Click();
  void mnuAboutActiveZip_Click();
  void lstYears_Click();
  void lstTimeZones_MouseUp();
  void optW2_Click();
  void optRQUAL_Click();
  void optW2fromNCD_Click();
  void optRQUALfromNCD_Click();
  void chkIncludePrecip_Click();
  void cmdBrowseFile_Click();
  void cmdMetFile_Click();
  void cmdLC2Input_Click();
  void cmdCreateStationFile_Click();
  // The LCD road of Create File for the year: NCDC.lcd, then its conversion.
  void BuildAndConvertLcd(const std::string& year);

  // The LCD road of Create File: the station file of the year from the monthly archives, then its
  // conversion.
  std::function<void(const std::string& year)> BuildLcdFiles;

  // Ends the program after a fatal message outside start-up.
  std::function<void()> EndProgram;

  FinderState state;

  forms::Form form{"frmMain"};
  std::unique_ptr<forms::MenuItem> mnuOptions, mnuFolders, mnuAboutActiveZip;

  std::unique_ptr<forms::Panel> fraResLocation;
  std::unique_ptr<forms::Label> lblResName, lblREBot, lblREWSur, lblWB;
  std::unique_ptr<forms::TextBox> txtRLat, txtRLon;
  std::unique_ptr<forms::ComboBox> cboWB;
  std::unique_ptr<forms::CommandButton> cmdBrowse, cmdHelp, cmdClose;

  std::unique_ptr<forms::Panel> fraLocate;
  std::unique_ptr<forms::TextBox> txtRadius, txtDegLat, txtDegLon;
  std::array<std::unique_ptr<forms::CommandButton>, 2> cmdFind;
  std::unique_ptr<forms::CheckBox> chkISWO, chkNCDC, chkISHD;
  std::unique_ptr<forms::CommandButton> cmdView;
  // The web links: blue underlined labels, each opening its page when clicked.
  std::unique_ptr<forms::Label> lblAllProducts, lblSrchNCDC, Label35, lblISWO, lblNCDC, lblISHD, Label15,
      Label30, Label34;

  std::array<std::unique_ptr<forms::CommandButton>, 7> cmdHeader, cmdHdr;
  std::array<std::unique_ptr<forms::CommandButton>, 9> cmdHeadr;
  std::unique_ptr<forms::ListBox> lstFind, lstNCDCFind, lstISHDFind;
  std::unique_ptr<forms::Label> lblCtryISWODetails, lblCtryISHDDetails, lblISHDSource;
  std::unique_ptr<forms::OptionButton> optIndex, optDLoad;

  // Research edition: the selected station's panel. The builders read the station (lblStaCode,
  // the selected year of lstYears, state.stationDataPath), the time shift (lblZoneAdjustment:
  // "None" or "GMT" and the hours) and the options.
  std::unique_ptr<forms::Panel> fraISWO;
  std::unique_ptr<forms::ListBox> lstYears, lstTimeZones;
  std::unique_ptr<forms::Label> lblType, lblStaCode, lblYr, lblStatus, lblTZListHdr, lblZoneAdjustment, lblCheckIt;
  std::unique_ptr<forms::CommandButton> cmdMetFile;
  std::unique_ptr<forms::OptionButton> optW2, optRQUAL;
  std::unique_ptr<forms::CheckBox> chkFixedUI, chkIncludePrecip, chkDeleteFiles;
  // Research edition: a station file handled by hand.
  std::unique_ptr<forms::Panel> fraOnline;
  std::unique_ptr<forms::CommandButton> cmdCreateStationFile, cmdBrowseFile, cmdLC2Input;
  std::unique_ptr<forms::TextBox> txtFile;
  std::unique_ptr<forms::OptionButton> optW2fromNCD, optRQUALfromNCD;
  std::unique_ptr<forms::CheckBox> chkFixedUIfromNCD, chkIncludePrecipfromNCD;
  std::unique_ptr<forms::Label> lblStatusforNCD;

  // The folder window, loaded when Paths... first shows it and again after it was unloaded.
  std::unique_ptr<frmFolders> folderWindow;
  std::unique_ptr<frmCreateStationFile> stationListWindow;

 private:
  struct WebLink {
    std::unique_ptr<forms::Label> frmMain::*label;
    const char* caption;
    const char* url;
  };
  static const std::vector<WebLink>& WebLinks();

  void BuildControls();
  void BuildStationPanel();
  void BuildOnlinePanel();
  // The model options and the fill and precipitation check boxes that both panels carry.
  void BuildModelChoice(forms::Panel& panel, double left, double top, std::unique_ptr<forms::OptionButton>& w2,
                        std::unique_ptr<forms::OptionButton>& rqual, std::unique_ptr<forms::CheckBox>& fill,
                        std::unique_ptr<forms::CheckBox>& precip);
  std::unique_ptr<forms::Panel> Frame(forms::Container& parent, const std::string& caption, double left,
                                      double top, double width, double height);
  std::unique_ptr<forms::Label> Caption(forms::Container& parent, const std::string& text, double left,
                                        double top, double width);
  void BuildResultList(forms::Container& parent, double top, const std::string& title, size_t columns,
                       std::unique_ptr<forms::CommandButton>* headers, std::unique_ptr<forms::ListBox>& list);

  // Reads the reference file by mode and makes waterbody 1 the reference.
  void ReadReferenceFile(const std::string& path);
  void ShowReference(size_t waterbody);
  void ResetSearchParameters();
  // Fills cboWB for several waterbodies (its first choice searches) or hides it.
  void ShowWaterbodyChoice();
  std::string BrowseReferenceFile();
  bool LoadCatalogues();
  void ReloadIshd(const char* filter);
  void SortListBox(forms::ListBox& list, int column, int fieldCount);
  // Leaves the other two lists without a selection.
  void SelectOnly(forms::ListBox& list);
  // At every new selection: no data path, no years and no year until the new station's are found,
  // so a failed lookup never leaves the previous station's data under the new code.
  void ClearSelectedStation();
  void ShowYears(const std::vector<std::string>& years);
  // The time shift off: ISWO and LCD data carry local times.
  void TimeZonesOff();
  void ShowIswoStationData(const std::string& row);
  void ShowIshdStationData(const std::string& row);
  // Create Met File's conversion of the station file in txtFile, for its button and the LCD road.
  void ConvertLcdFile();
  std::vector<std::string> ListText(const forms::ListBox& list) const;
  void ShowList(forms::ListBox& list, const std::vector<std::string>& rows);

  Edition m_edition;
  // A build lets window events run for its status label; a second Create File or Create Met File
  // waits for its end.
  bool m_building = false;
  // Frames and captions that no handler refers to.
  std::vector<std::unique_ptr<forms::Panel>> m_frames;
  std::vector<std::unique_ptr<forms::Label>> m_captions;
  std::string m_currentFolder;
};

}  // namespace wendlor
