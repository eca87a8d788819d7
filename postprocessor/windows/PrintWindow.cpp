#include "postprocessor/windows/PrintWindow.h"

#include "platform/base/Prompt.h"
#include "platform/forms/Timer.h"
#include "postprocessor/windows/FormsOfPlotWindows.h"
#include "postprocessor/dialogs/frmcheck.h"
#include "postprocessor/draw/GridLines.h"
#include "postprocessor/draw/PrintedText.h"
#include "postprocessor/draw/ZoneOutline.h"
#include "postprocessor/driver/PLOTS1.h"
#include "postprocessor/driver/PlotDevices.h"
#include "postprocessor/driver/PlotFrames.h"
#include "postprocessor/render/PrintedAnimation.h"
#include "postprocessor/render/VelocityVectors.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/WindowComposition.h"
#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {

// The printer the drawing code finds while the page is drawn, and none after, however it ends.
class PrinterInUse {
 public:
  explicit PrinterInUse(graphics::Surface& printer) { plotDevices.printer = &printer; }
  ~PrinterInUse() { plotDevices.printer = nullptr; }
  PrinterInUse(const PrinterInUse&) = delete;
  PrinterInUse& operator=(const PrinterInUse&) = delete;
};

// What an Animation window adds to the page after the driver's picture.
void CompleteAnimationPage(window1& window, graphics::Surface& printer) {
  const PlotWindowSettings& s = portfolio.window[static_cast<size_t>(window.Number())];
  if (s.hydrographFlag == 2) return;
  const PrinterText text = CurrentPrinterText();
  const PlotFrame frame = AnimationFrameOf(window.Number());
  const RenderResult printed = PrintAnimationWindow(frame, text);
  KeepDrawChanges(window.Number(), printed);
  // A section that cannot be printed stops the timer before the message is shown, so that no tick
  // steps a frame meanwhile.
  if (printed.animationEnds) {
    if (animation.animationTimer != nullptr) animation.animationTimer->SetEnabled(false);
    startup.animationRunning = 0;
  }
  for (const std::string& message : printed.messages) {
    base::MsgBox(message, base::MsgButtons::OK, base::MsgIcon::Exclamation);
  }
  if (s.arrowOption == 1) {
    DrawVelocityVectors(RenderArea{.window = window.Number(), .device = 1, .surface = printer, .frame = frame,
                                   .printerText = text});
  }
  if (s.cellMarkingFlag == 1) {
    if (const auto unread = DrawZoneOutline(frame, window.Canvas(), &printer, 1)) {
      base::MsgBox(*unread, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    }
  }
  DrawGridLines(s, printer, 1);
}

}  // namespace

bool PrintPlotWindow(window1& window, graphics::Surface& printer) {
  window.MakeCurrent();
  if (const auto refusal = EnsureLandscapePrinter(printer, drawState.printing)) {
    base::MsgBox(*refusal, base::MsgButtons::OK, base::MsgIcon::Exclamation);
    return false;
  }
  // A map picture is not drawn by the program, so there is nothing to print.
  if (ShowsMapPicture(window.Number())) {
    RestorePrinterOrientation(printer, drawState.printing);
    window.DrawOnScreen();
    return false;
  }
  {
    PrinterInUse inUse(printer);
    int device = 1;
    base::ShowMessages(DrawPlotWindow(device, PlotWindowForms().CompatibilityReport()));
    if (portfolio.window[static_cast<size_t>(window.Number())].windowType == kAnimation) {
      CompleteAnimationPage(window, printer);
    }
  }
  const bool written = printer.EndDoc();
  RestorePrinterOrientation(printer, drawState.printing);
  window.DrawOnScreen();
  if (!written) {
    base::MsgBox("The page of window " + std::to_string(window.Number()) + " could not be printed.",
                 base::MsgButtons::OK, base::MsgIcon::Exclamation);
  }
  return written;
}

}  // namespace vesk
