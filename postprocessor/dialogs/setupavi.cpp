/*
 * Prepares an AVI recording: the screen area, shown as five small pictures, the replay rate and
 * the file name. SetWindows supplies the rectangles that both DrawPreviews and OK work from, so it
 * comes before them. OK turns the selected area into a pixel rectangle and stores it with the rate
 * and name in shared state, while Cancel switches recording off. Options, captions and pictures
 * share one 0-based index, which is also cast to RecordingAreaOption.
 */
#include "postprocessor/dialogs/setupavi.h"

#include <cmath>
#include <string>

#include "platform/forms/Screen.h"
#include "postprocessor/state/avi_recording.h"
#include "postprocessor/state/startup.h"

namespace vesk {

namespace {

constexpr double kPreviewWidth = 1455, kPreviewHeight = 975;  // twips
// Leaves 145 twips between pictures; the fifth ends at 120 + 4 * 1600 + 1455 = 7975, inside the
// 8280 of Frame1.
constexpr double kPreviewStep = 1600;
constexpr graphics::Color kPreviewFill = graphics::Rgb(0, 255, 255);
// The Full Screen preview is the cyan box itself and is never drawn on.
constexpr uint32_t kFullScreenBack = 0xFFFF80;
constexpr uint32_t kWindowColor = 0xFFFFFF;
// The order must match RecordingAreaOption, because SelectedArea casts the option's index to it.
const char* const kAreaCaptions[] = {"1 Window", "Top of Screen", "Full Screen", "Column", "All Windows"};

// A screen rectangle in twips drawn into a preview that stands for the whole screen.
void PreviewBox(graphics::Surface& box, double x1, double y1, double x2, double y2, bool filled) {
  // On a screen 14550 twips wide sx is 0.1, so a window from 1455 to 7275 is drawn from 145.5 to
  // 727.5.
  const double sx = kPreviewWidth / forms::Screen::Width(), sy = kPreviewHeight / forms::Screen::Height();
  if (filled) box.Box(x1 * sx, y1 * sy, x2 * sx, y2 * sy, kPreviewFill, true);
  // The outline is drawn after the fill, which would otherwise cover its inner edge.
  box.Box(x1 * sx, y1 * sy, x2 * sx, y2 * sy, graphics::kBlack, false);
}

}  // namespace

setupavi::setupavi()
    : Form("setupavi"), AVI(*this, "AVI File name:"), lblfile(*this, ""), Label1(*this, "Click Box to Change"),
      Frame1(*this), Label5(*this, "Replay Rate (frames/sec):"), lstrate(*this), chkborderless(*this, "Borderless"),
      cmdok(*this, "OK"), cmdcancel(*this, "Cancel"), m_frame1Caption(Frame1, "Recording Area") {
  SetCaption("Setup AVI recording");
  SetFixedDialog(true);
  SetFont({"MS Sans Serif", 8.25, true});
  SetInnerSize(8520, 4680);
  // Centring uses the outer size, which is known only after SetInnerSize has set it.
  Move((forms::Screen::Width() - Width()) / 2, (forms::Screen::Height() - Height()) / 2, Width(), Height());
  AVI.Move(120, 180, 1440, 255);
  lblfile.Move(1680, 120, 6720, 375);
  lblfile.SetBackColor(kWindowColor);
  Label1.Move(1680, 540, 3000, 255);
  Frame1.Move(120, 900, 8280, 2400);
  m_frame1Caption.Move(120, 60, 3000, 255);
  // Surfaces are sized in pixels: at 15 twips per pixel the preview is 97 by 65.
  const int pixelsX = static_cast<int>(std::lround(kPreviewWidth / forms::Screen::TwipsPerPixelX()));
  const int pixelsY = static_cast<int>(std::lround(kPreviewHeight / forms::Screen::TwipsPerPixelY()));
  for (size_t k = 0; k < optrecarea.size(); ++k) {
    const double left = 120 + kPreviewStep * static_cast<double>(k);
    optrecarea[k] = std::make_unique<forms::OptionButton>(Frame1, kAreaCaptions[k]);
    optrecarea[k]->Move(left, 420, kPreviewWidth, 255);
    previewPictures[k] = graphics::Surface::ForScreen(pixelsX, pixelsY);
    previewPictures[k]->SetBackColor(k == 2 ? graphics::Color(kFullScreenBack) : graphics::Color(kWindowColor));
    previewPictures[k]->Cls();
    Picture[k] = std::make_unique<forms::SurfaceView>(Frame1, *previewPictures[k]);
    Picture[k]->Move(left, 780, kPreviewWidth, kPreviewHeight);
    // Picture_Click counts pictures from 1, hence the added one, which it takes off again.
    Picture[k]->Click = [this, k] { Picture_Click(static_cast<int>(k) + 1); };
  }
  Label5.Move(120, 3540, 2280, 255);
  lstrate.Move(2400, 3480, 840, 1020);
  chkborderless.Move(3480, 3480, 1500, 255);
  cmdok.Move(5760, 3480, 1200, 375);
  cmdcancel.Move(7140, 3480, 1200, 375);
  lblfile.Click = [this] { lblfile_Click(); };
  cmdok.Click = [this] { cmdok_Click(); };
  cmdcancel.Click = [this] { cmdcancel_Click(); };
}

// The bounds around all the typed windows are worked out once here, so that the "All Windows"
// preview and the recorded rectangle rest on the same numbers.
void setupavi::SetWindows(const dialogs::TwipsRect& window, const std::vector<dialogs::TwipsRect>& typedWindows) {
  m_window = window;
  m_typedWindows = typedWindows;
  m_bounds = dialogs::WindowsBounds(typedWindows);
}

void setupavi::DrawPreviews() {
  const dialogs::TwipsRect& w = m_window;
  // Index 2, Full Screen, is left out. The scale makes one unit of the surface one twip of the
  // preview, which is what PreviewBox's scaled coordinates count in.
  for (size_t k : {0u, 1u, 3u, 4u}) {
    graphics::Surface& box = *previewPictures[k];
    box.Cls();
    box.SetScale(0, 0, kPreviewWidth, kPreviewHeight);
  }
  PreviewBox(*previewPictures[0], w.left, w.top, w.left + w.width, w.top + w.height, true);
  // To the box's full width, in the box's own twips: the screen's width after scaling.
  PreviewBox(*previewPictures[1], 0, 0, forms::Screen::Width(), w.top + w.height, true);
  // A column is as wide as the window but runs the full height of the screen.
  PreviewBox(*previewPictures[3], w.left, 0, w.left + w.width, forms::Screen::Height(), true);
  const dialogs::TwipsRect& b = m_bounds;
  PreviewBox(*previewPictures[4], b.left, b.top, b.left + b.width, b.top + b.height, true);
  // Drawn unfilled over the filled bounds, so each window shows as an outline within the recorded
  // area.
  for (const dialogs::TwipsRect& t : m_typedWindows)
    PreviewBox(*previewPictures[4], t.left, t.top, t.left + t.width, t.top + t.height, false);
  for (const std::unique_ptr<forms::SurfaceView>& view : Picture) view->Refresh();
}

// Falls back to the single window when no option is selected.
dialogs::RecordingAreaOption setupavi::SelectedArea() const {
  for (size_t k = 0; k < optrecarea.size(); ++k)
    if (optrecarea[k]->Value()) return static_cast<dialogs::RecordingAreaOption>(k);
  return dialogs::RecordingAreaOption::OneWindow;
}

void setupavi::Picture_Click(int k) { optrecarea[static_cast<size_t>(k - 1)]->SetValue(true); }

void setupavi::lblfile_Click() {
  // The name is taken from lblfile's caption when OK is pressed, so a chosen file counts once it
  // is shown there.
  if (chooseFile) chooseFile();
}

void setupavi::cmdok_Click() {
  // The rate is the list position plus one, so the list has to run 1, 2, 3 and on without gaps:
  // the fourth entry, index 3, stores 4.
  startup.playbackRate = static_cast<int16_t>(lstrate.ListIndex() + 1);
  aviRecording.aviFileName = lblfile.Caption();
  // With 15 twips per logical pixel and a ratio of 1.5, a device pixel is 10 twips, so a width of
  // 3000 twips counts as 300 pixels, not 200.
  const double ratio = forms::Screen::DevicePixelRatio();
  // Twips count logical pixels; the recorder counts the screen's own.
  const dialogs::ScreenTwips screen{static_cast<double>(forms::Screen::Width()),
                                    static_cast<double>(forms::Screen::Height()),
                                    forms::Screen::TwipsPerPixelX() / ratio, forms::Screen::TwipsPerPixelY() / ratio};
  const dialogs::PixelRect rect = dialogs::RecordingRectangle(SelectedArea(), m_window, m_bounds, screen);
  aviRecording.recStartX = rect.startX;
  aviRecording.recStartY = rect.startY;
  aviRecording.recWidth = rect.width;
  aviRecording.recHeight = rect.height;
  Hide();
}

void setupavi::cmdcancel_Click() {
  // The file name, rate and rectangle in shared state are left as they were.
  startup.recordingOn = 0;
  Hide();
}

}  // namespace vesk
