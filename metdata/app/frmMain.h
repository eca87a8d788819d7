#pragma once
// The main window "Find Nearby Meteorological Stations": the reference location, the search
// commands, the three result lists, the report and the web links.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // Ends the program after a fatal message outside start-up.
  std::function<void()> EndProgram;

  FinderState state;

  forms::Form form{"frmMain"};
  std::unique_ptr<forms::MenuItem> mnuOptions, mnuAboutActiveZip;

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

  // Research edition: the builder's panels, of which start-up fills the time-zone choice.
  std::unique_ptr<forms::Panel> fraISWO, fraOnline;
  std::unique_ptr<forms::ListBox> lstTimeZones;
  std::unique_ptr<forms::Label> lblTZListHdr, lblZoneAdjustment, lblCheckIt;

 private:
  struct WebLink {
    std::unique_ptr<forms::Label> frmMain::*label;
    const char* caption;
    const char* url;
  };
  static const std::vector<WebLink>& WebLinks();

  void BuildControls();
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
  std::vector<std::string> ListText(const forms::ListBox& list) const;
  void ShowList(forms::ListBox& list, const std::vector<std::string>& rows);

  Edition m_edition;
  // Frames and captions that no handler refers to.
  std::vector<std::unique_ptr<forms::Panel>> m_frames;
  std::vector<std::unique_ptr<forms::Label>> m_captions;
  std::string m_currentFolder;
};

}  // namespace wendlor
