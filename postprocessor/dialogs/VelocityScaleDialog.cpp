/*
 * Edits the two scaling factors of one plot window through a modal form. The form is filled from
 * the settings, shown, and read back once it closes. Both fields are checked before either is
 * stored, so a rejected pair leaves the settings as they were.
 */
#include "postprocessor/dialogs/VelocityScaleDialog.h"

#include <string>

#include "platform/base/Numbers.h"
#include "platform/base/Prompt.h"
#include "postprocessor/dialogs/frmvscale.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {

namespace {

constexpr const char* kSpeedPattern = "#0.0###";

}  // namespace

void EditVelocityScale(frmvscale& form, int w) {
  PlotWindowSettings& s = portfolio.window[w];
  form.txtxscale.SetText(base::FormatPattern(s.xScalingFactor, kSpeedPattern));
  form.txtyscale.SetText(base::FormatPattern(s.yScalingFactor, kSpeedPattern));
  form.ShowModal();
  const double across = base::ReadNumber(form.txtxscale.Text());
  // An empty reason means both fields passed; the horizontal one is tested first, so a single
  // message appears even when both fail.
  std::string reason;
  if (across <= 0) {
    reason = "Horizontal scale maximum must be greater than 0";
  } else if (base::ReadNumber(form.txtyscale.Text()) <= 0) {
    reason = "Vertical scale maximum must be greater than 0";
  }
  if (!reason.empty()) {
    base::MsgBox(reason + "\r" + "Scale will not be changed.", base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return;
  }
  s.xScalingFactor = static_cast<float>(across);
  s.yScalingFactor = static_cast<float>(base::ReadNumber(form.txtyscale.Text()));
  // Set for each accepted pair, even one equal to the old values.
  portfolio.portfolioChanged = 1;
}

}  // namespace vesk::dialogs
