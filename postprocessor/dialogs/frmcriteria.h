#pragma once
// "Set Criteria": the zone criteria of a plot window, its zone legend and, from the portfolio
// editor, the zone's limits along the branch.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/base/Array1.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TextBox.h"
#include "postprocessor/dialogs/CriteriaDialog.h"

namespace vesk::dialogs {

class frmcriteria : public forms::Form {
 public:
  frmcriteria();

  // The controls by criterion number 1..3, as the handlers address them. Setting a control from
  // code runs its event at once, as the user's change would.
  void ClearConstituentLists();
  void AddConstituentEntry(const std::string& text);
  int ListIndex(int criterion) const { return List(criterion).ListIndex(); }
  void SetListIndex(int criterion, int index) { List(criterion).SetListIndex(index); }
  bool CriterionChecked(int criterion) const { return Check1[Index(criterion)]->Value() == 1; }
  void SetCriterionChecked(int criterion, bool checked) {
    Check1[Index(criterion)]->SetValue(checked ? 1 : 0);
  }
  std::string MinimumText(int criterion) const { return LBLMIN[Index(criterion)]->Text(); }
  void SetMinimumText(int criterion, const std::string& text) { LBLMIN[Index(criterion)]->SetText(text); }
  std::string MaximumText(int criterion) const { return lblmax[Index(criterion)]->Text(); }
  void SetMaximumText(int criterion, const std::string& text) { lblmax[Index(criterion)]->SetText(text); }
  bool DefaultLegendChecked() const { return chklegend.Value() == 1; }
  void SetDefaultLegendChecked(bool checked) { chklegend.SetValue(checked ? 1 : 0); }
  std::string LegendText() const { return txtlegend.Text(); }
  void SetLegendText(const std::string& text) { txtlegend.SetText(text); }
  void SetLegendLocked(bool locked) { txtlegend.SetLocked(locked); }
  void ShowZoneLimits(bool visible);
  void ClearZoneLimits();
  void AddDownstreamLimit(const std::string& text) { lstrmi1.AddItem(text); }
  void AddUpstreamLimit(const std::string& text) { lstrmi2.AddItem(text); }
  int DownstreamIndex() const { return lstrmi1.ListIndex(); }
  void SetDownstreamIndex(int index);
  int UpstreamIndex() const { return lstrmi2.ListIndex(); }
  void SetUpstreamIndex(int index);
  // Shown modal; the button that closed it.
  CriteriaClose ShowModal() {
    m_closedBy = CriteriaClose::Cancel;
    Form::ShowModal();
    return m_closedBy;
  }
  void Close(CriteriaClose by) {
    m_closedBy = by;
    Form::Hide();
  }

  // The constituent code behind each entry (from 1) of the three lists, which hold the same entries.
  base::Array1<int16_t> criteriaConstituentCodes{kCriteriaListCapacity};
  int criteriaEntryCount = 0;

  std::array<std::unique_ptr<forms::CheckBox>, 3> Check1;
  forms::ListBox lstconst, lstconst2, lstconst3;
  std::array<std::unique_ptr<forms::TextBox>, 3> LBLMIN, lblmax;
  forms::CheckBox chklegend;
  forms::TextBox txtlegend;
  forms::Label lblds;
  forms::ComboBox lstrmi1;
  forms::Label lblus;
  forms::ComboBox lstrmi2;
  forms::CommandButton Command2, Command1;

 private:
  static size_t Index(int criterion) { return static_cast<size_t>(std::clamp(criterion, 1, 3) - 1); }
  forms::ListBox& List(int criterion);
  const forms::ListBox& List(int criterion) const;

  CriteriaClose m_closedBy = CriteriaClose::Cancel;
};

}  // namespace vesk::dialogs
