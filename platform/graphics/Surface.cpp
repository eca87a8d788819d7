#include "platform/graphics/Surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Text.h"
#include "platform/graphics/FontNames.h"
#include "platform/graphics/MetafilePlayer.h"
#include "platform/graphics/SurfaceImage.h"

namespace graphics {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kScreenDpi = 96.0;
constexpr int kPrinterDpi = 600;

// Fonts need a GUI application object; programs make one at start, tests and tools may not.
void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "graphics";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

Color FromQRgb(QRgb rgb) { return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb)); }
QRgb ToQRgb(Color color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

QString ToQString(const std::string& text) {
  const std::string utf8 = base::Win1252ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Fills count pixels from row on, four at a time; the last four may overlap the ones before them,
// which writes the same colour twice instead of stepping through a tail.
inline void FillRow(QRgb* row, int count, QRgb rgb) {
  if (count < 4) {
    for (int x = 0; x < count; ++x) row[x] = rgb;
    return;
  }
  const QRgb four[4] = {rgb, rgb, rgb, rgb};
  for (int x = 0; x + 4 < count; x += 4) std::memcpy(row + x, four, sizeof four);
  std::memcpy(row + count - 4, four, sizeof four);
}

// Fills rows rows of count pixels from first on, stride pixels apart. Cells are a few pixels
// wide, so the loop's own steps count as much as the stores: a row of four to eight pixels is two
// stores, chosen once for all the rows.
inline void FillRows(QRgb* first, qsizetype stride, int rows, int count, QRgb rgb) {
  if (count >= 4 && count <= 8) {
    const QRgb four[4] = {rgb, rgb, rgb, rgb};
    for (int row = 0; row < rows; ++row, first += stride) {
      std::memcpy(first, four, sizeof four);
      std::memcpy(first + count - 4, four, sizeof four);
    }
    return;
  }
  for (int row = 0; row < rows; ++row, first += stride) FillRow(first, count, rgb);
}

// The 16.16 fixed-point quotient of two whole-pixel lengths, truncated as the painter's line
// stepper forms it in integers. Within the pixel limit the dividend stays far below 2^53, where a
// quotient of doubles truncates to the same integer, and the division is quicker in doubles.
int FixedQuotient(int num, int den) {
  return static_cast<int>(static_cast<double>(num) * (1 << 16) / den);
}

// How the painter's aliased stepper sets the pixels of a one-pixel solid line between two pixel
// centres with square caps: the caps reach half a pixel past each end, the longer axis (y for a
// steep line) is stepped one pixel at a time from first to before end, and the other in 16.16
// fixed point from minor by inc.
struct ThinLineSteps {
  bool steep = false;
  int first = 0, end = 0, minor = 0, inc = 0;
};

// Worked out without branches on the line's direction, which would be guessed wrong for arrow
// strokes of every direction. The painter steps in 26.6 fixed point from half a pixel before the
// first end; from ends on pixel centres its sums come out in whole pixels: the stepped axis runs
// from the lower end through the higher one, and the other starts at its end's pixel, raised by
// half a step, rounded up, when it rises. Stepping from either end, the step is the same quotient,
// as both its lengths change sign.
ThinLineSteps StepsOfThinLine(int x1, int y1, int x2, int y2) {
  ThinLineSteps steps;
  const int dx = x2 - x1, dy = y2 - y1;
  steps.steep = std::abs(dx) < std::abs(dy);
  const int major = steps.steep ? y1 : x1, minor = steps.steep ? x1 : y1;
  const int along = steps.steep ? dy : dx, across = steps.steep ? dx : dy;
  steps.inc = FixedQuotient(across, along);
  steps.first = major + std::min(along, 0);
  steps.end = major + std::max(along, 0) + 1;
  steps.minor = (minor + (along < 0 ? across : 0)) * (1 << 16) + (steps.inc > 0 ? (steps.inc + 1) >> 1 : 0);
  return steps;
}

// Pixels from left to right and top to bottom, both ends included.
struct PixelRect {
  int left = 0, top = 0, right = -1, bottom = -1;
};

Qt::PenStyle PenStyleOf(int16_t drawStyle, int16_t drawWidth) {
  // Patterns apply to thin pens only; a wider pen is solid.
  if (drawWidth > 1 && drawStyle != kDrawInvisible) return Qt::SolidLine;
  switch (drawStyle) {
    case kDrawDash: return Qt::DashLine;
    case kDrawDot: return Qt::DotLine;
    case kDrawDashDot: return Qt::DashDotLine;
    case kDrawDashDotDot: return Qt::DashDotDotLine;
    case kDrawInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

}  // namespace

struct Surface::Impl {
  bool isPrinter = false;
  QImage image;
  // The image's size, read on every coordinate conversion, and its bytes per row.
  int imageWidth = 0, imageHeight = 0;
  qsizetype imageStride = 0;
  // Kept open between drawing calls, which makes thousands of cells per frame cheap; closed
  // before the image's pixels are read or set directly.
  mutable std::unique_ptr<QPainter> screenPainter;
  PrinterSetup setup;
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<QPainter> printerPainter;
  bool printerFailed = false;
  bool documentEnded = false;

  ScaleMode mode = ScaleMode::Twips;
  double scaleLeft = 0, scaleTop = 0, scaleWidth = 1, scaleHeight = 1;  // user scale
  double penX = 0, penY = 0;  // device pixels, so a change of scale keeps the place

  Color fore = kBlack, back = kWhite, fill = kBlack;
  int16_t fillStyle = kFillTransparent, drawWidth = 1, drawStyle = kDrawSolid,
          drawMode = kModeCopyPen;
  std::string fontName = "MS Sans Serif";
  double fontSize = 8.25;
  bool fontBold = false;

  // A system printer may keep a resolution of its own; the PDF file takes the one asked for. The
  // page's size is asked of the printer once per orientation: every coordinate is converted with
  // it, and a page of millions of boxes would otherwise spend its time in the question.
  int PixelWidth() const { return isPrinter ? PrinterPixels().width() : imageWidth; }
  int PixelHeight() const { return isPrinter ? PrinterPixels().height() : imageHeight; }
  QSize PrinterPixels() const {
    if (!printerPixels) printerPixels = printer->pageLayout().paintRectPixels(printer->resolution()).size();
    return *printerPixels;
  }
  mutable std::optional<QSize> printerPixels;
  double TwipsPerPixel() const {
    return kTwipsPerInch / (isPrinter ? printer->resolution() : kScreenDpi);
  }

  // The scale in use, or the one of a mode; a user scale keeps its corners while another mode is in
  // use. Every coordinate is converted with it.
  // Kept until the scale, the mode or the size changes: a frame converts hundreds of thousands of
  // coordinates in one scale.
  const PixelMap& Map() const {
    if (!mapInUse) mapInUse = MapOf(mode);
    return *mapInUse;
  }
  mutable std::optional<PixelMap> mapInUse;
  uint64_t scaleChanges = 0;
  void ScaleChanged() {
    mapInUse.reset();
    ++scaleChanges;
  }
  PixelMap MapOf(ScaleMode of) const {
    const int width = PixelWidth(), height = PixelHeight();
    if (of == ScaleMode::User) return {scaleLeft, scaleTop, scaleWidth, scaleHeight, width, height};
    const double unit = of == ScaleMode::Twips ? TwipsPerPixel() : 1.0;
    return {0, 0, width * unit, height * unit, width, height};
  }
  double UnitsPerPixelX() const { return Map().UnitsPerPixelX(); }
  double UnitsPerPixelY() const { return Map().UnitsPerPixelY(); }
  double ToPixelX(double x) const { return Map().ToPixelX(x); }
  double ToPixelY(double y) const { return Map().ToPixelY(y); }
  double FromPixelX(double px) const { return Map().FromPixelX(px); }
  double FromPixelY(double py) const { return Map().FromPixelY(py); }

  QFont MakeFont() const {
    const InstalledFont installed = InstalledFontFor(fontName, fontSize > 0 ? fontSize : 8.25);
    QFont font(QString::fromStdString(installed.family));
    font.setPointSizeF(installed.pointSize);
    font.setBold(fontBold);
    // Text pixels must be exactly the fore colour: the printed text counts ink by colour.
    font.setStyleStrategy(QFont::NoAntialias);
    // Whole-pixel advances without pair kerning, as screen text has: a string is then exactly its
    // characters side by side, which printed text relies on when it copies them one by one.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
  }
  QPaintDevice* Device() const {
    return isPrinter ? static_cast<QPaintDevice*>(printer.get())
                     : const_cast<QImage*>(&image);
  }
  // The font and its measures are made once per change of name, size or boldness: labels are
  // printed and measured hundreds of times per frame.
  mutable std::optional<QFont> font;
  mutable std::optional<QFontMetrics> metrics;
  const QFont& Font() const {
    if (!font) font = MakeFont();
    return *font;
  }
  const QFontMetrics& Metrics() const {
    if (!metrics) metrics.emplace(Font(), Device());
    return *metrics;
  }
  // The last text measured and its advance in pixels: curves measure the same dash over and over.
  mutable std::optional<std::pair<std::string, int>> measured;
  void FontChanged() {
    font.reset();
    metrics.reset();
    measured.reset();
  }

  QPen Pen(Color color) const {
    QPen pen(ToQColor(color));
    pen.setWidth(std::max<int>(1, drawWidth));
    pen.setStyle(PenStyleOf(drawStyle, drawWidth));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  }
  QBrush FillBrush() const {
    if (fillStyle == kFillTransparent) return Qt::NoBrush;
    return QBrush(ToQColor(fill));
  }

  // Runs one painting step on the image or on the printer's page, which is begun on first use.
  template <class Step>
  void Paint(Step step) {
    if (isPrinter) {
      if (documentEnded || printerFailed) return;
      if (!printerPainter) {
        printerPainter = std::make_unique<QPainter>();
        if (!printerPainter->begin(printer.get())) {
          printerPainter.reset();
          printerFailed = true;
          return;
        }
      }
      printerPainter->setRenderHint(QPainter::Antialiasing, false);
      step(*printerPainter);
      return;
    }
    if (image.isNull()) return;
    if (!screenPainter) {
      screenPainter = std::make_unique<QPainter>(&image);
      screenPainter->setRenderHint(QPainter::Antialiasing, false);
    }
    QPainter& painter = *screenPainter;
    if (drawMode == kModeXorPen) {
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    } else if (drawMode == kModeInvert) {
      painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    } else {
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    step(painter);
  }
  // Filled cells are written as spans straight into the image: a frame of tens of thousands of
  // cells costs little more than one fill of the plot area. The painter, when open, stays open:
  // it paints into the same pixels and keeps nothing of them, so the two may take turns.
  bool CanWriteDirectly() const { return !isPrinter && drawMode == kModeCopyPen && imageWidth > 0; }
  // The image's pixels for writing. Asking the image for them detaches it from any copy handed
  // out, at a cost a frame of tens of thousands of cells would pay per cell: the pointer is kept
  // until the image is handed out, read, filled or replaced, all of which end the painting first.
  mutable uchar* writableBits = nullptr;
  uchar* Bits() {
    if (writableBits == nullptr) writableBits = image.bits();
    return writableBits;
  }
  void FillSpans(const PixelRect& area, Color color) {
    const int left = std::max(area.left, 0), right = std::min(area.right, imageWidth - 1);
    const int top = std::max(area.top, 0), bottom = std::min(area.bottom, imageHeight - 1);
    if (left > right || top > bottom) return;
    const QRgb rgb = ToQRgb(color);
    const qsizetype stride = imageStride / static_cast<qsizetype>(sizeof(QRgb));
    FillRows(reinterpret_cast<QRgb*>(Bits()) + top * stride + left, stride, bottom - top + 1, right - left + 1, rgb);
  }
  // Rows top, top + 1, ... each filled from its left to its right pixel; a row whose left lies
  // beyond its right is left alone. Rows lie inside the image.
  void FillRowSpans(int top, const std::vector<int>& left, const std::vector<int>& right, Color color) {
    const QRgb rgb = ToQRgb(color);
    uchar* bits = Bits();
    for (size_t row = 0; row < left.size(); ++row) {
      const int from = std::max(left[row], 0), to = std::min(right[row], imageWidth - 1);
      if (from > to) continue;
      FillRow(reinterpret_cast<QRgb*>(bits + (top + static_cast<qsizetype>(row)) * imageStride) + from, to - from + 1, rgb);
    }
  }
  // One column of boxes, each box's rows filled in turn between the column's edges.
  void FillColumn(const Surface::BoxColumn& column) {
    if (!column.left.valid || !column.right.valid) return;
    const int left = std::max(std::min(column.left.device, column.right.device), 0);
    const int right = std::min(std::max(column.left.device, column.right.device), imageWidth - 1);
    if (left > right) return;
    const int count = right - left + 1;
    const qsizetype stride = imageStride / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* const first = reinterpret_cast<QRgb*>(Bits()) + left;
    for (const Surface::ColumnBox& box : column.boxes) {
      if (!box.top.valid || !box.bottom.valid) continue;
      const int top = std::max(std::min(box.top.device, box.bottom.device), 0);
      const int bottom = std::min(std::max(box.top.device, box.bottom.device), imageHeight - 1);
      const QRgb rgb = ToQRgb(box.color);
      FillRows(first + top * stride, stride, bottom - top + 1, count, rgb);
    }
  }
  // The square of the pen's width centred on a pixel, clipped to the image or left to the painter.
  // Out of line: PSetInPixels keeps only its one-pixel case, which an overlay takes per arrow.
  [[gnu::noinline]] void Dot(int a, int b, Color color) {
    const int size = std::max<int>(1, drawWidth);
    const QRect dot(a - (size - 1) / 2, b - (size - 1) / 2, size, size);
    if (CanWriteDirectly()) {
      FillSpans({dot.left(), dot.top(), dot.right(), dot.bottom()}, color);
      return;
    }
    Paint([&](QPainter& painter) { painter.fillRect(dot, ToQColor(color)); });
  }
  // One pixel inside the image.
  void SetPixel(int x, int y, QRgb rgb) {
    *reinterpret_cast<QRgb*>(Bits() + y * imageStride + x * static_cast<qsizetype>(sizeof(QRgb))) = rgb;
  }
  // A thin solid line inside the image, written straight into it.
  // Both ends lie inside the image, and so does every pixel between them: the stepped axis runs
  // from one end's pixel to the other's, and the other axis never passes either end's.
  void ThinLine(int x1, int y1, int x2, int y2, QRgb rgb) {
    const ThinLineSteps steps = StepsOfThinLine(x1, y1, x2, y2);
    // One loop for both directions, the axes' roles given by the steps through the image.
    const qsizetype majorStep = steps.steep ? imageStride : 4, minorStep = steps.steep ? 4 : imageStride;
    uchar* pixel = Bits() + steps.first * majorStep;
    uchar* const end = Bits() + steps.end * majorStep;
    // In 64 bits the minor position needs no widening before it is scaled to its row or column.
    for (qsizetype minor = steps.minor; pixel != end; pixel += majorStep, minor += steps.inc) {
      *reinterpret_cast<QRgb*>(pixel + (minor >> 16) * minorStep) = rgb;
    }
  }
  // One line between device pixels; solid says the line may be written straight into the image,
  // in rgb, the colour's pixel.
  void DeviceLine(int a, int b, int c, int e, Color color, QRgb rgb, bool solid) {
    if (solid && drawWidth <= 1 && InsideImage(a, b) && InsideImage(c, e)) {
      // The stepper sets the pixels of every thin line: a level or upright one is its row or
      // column, a step to a neighbour its two ends. Only a line of one pixel has no direction to
      // step in.
      if (a == c && b == e) {
        SetPixel(a, b, rgb);
      } else {
        ThinLine(a, b, c, e, rgb);
      }
    } else if (solid && (a == c || b == e)) {
      // A solid level or upright line is the rectangle its square-capped pen covers.
      const int width = std::max<int>(1, drawWidth), low = (width - 1) / 2, high = width / 2;
      FillSpans({std::min(a, c) - low, std::min(b, e) - low, std::max(a, c) + high, std::max(b, e) + high}, color);
    } else if (solid && drawWidth <= 1 && std::abs(a - c) <= 1 && std::abs(b - e) <= 1) {
      // A thin step to a neighbouring pixel, partly outside the image, is what lies inside of its
      // two end pixels.
      FillSpans({a, b, a, b}, color);
      FillSpans({c, e, c, e}, color);
    } else {
      // Other lines reaching out of the image stay with the painter, which clips them its own way.
      Paint([&](QPainter& painter) {
        painter.setPen(Pen(color));
        painter.drawLine(a, b, c, e);
      });
    }
  }
  // A box outlined with the thin solid pen, at least two pixels each way and inside the image, is
  // written straight into it: a model grid outlines every cell of a frame.
  bool CanOutlineDirectly(const PixelRect& area) const {
    return CanWriteDirectly() && drawStyle == kDrawSolid && drawWidth <= 1 && area.left < area.right &&
           area.top < area.bottom && InsideImage(area.left, area.top) && InsideImage(area.right, area.bottom);
  }
  // The spans of the rows of a convex polygon being filled, kept to spare an allocation per cell.
  std::vector<int> rowLeft, rowRight;
  // As unsigned numbers a negative coordinate lies beyond the image too: one test a direction.
  bool InsideImage(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(imageWidth) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(imageHeight);
  }
  void EndScreenPainting() const {
    writableBits = nullptr;
    EndPainter();
  }
  // Before pixels are read: the image stays the surface's own, so the pixels kept for writing stay
  // valid.
  void EndPainter() const {
    if (screenPainter) {
      screenPainter->end();
      screenPainter.reset();
    }
  }
};

Surface::Surface(int widthPixels, int heightPixels) : m_impl(std::make_unique<Impl>()) {
  EnsureGuiApplication();
  Resize(widthPixels, heightPixels);
}

Surface::Surface(const PrinterSetup& setup) : m_impl(std::make_unique<Impl>()) {
  EnsureGuiApplication();
  Impl& d = *m_impl;
  d.isPrinter = true;
  d.setup = setup;
  d.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  d.printer->setResolution(kPrinterDpi);
  d.printer->setPageOrientation(QPageLayout::Portrait);
  if (!setup.documentName.empty()) d.printer->setDocName(ToQString(setup.documentName));
  std::string pdf = setup.pdfPath;
  if (pdf.empty() && !SystemPrinterExists()) pdf = setup.fallbackPdfPath;
  if (!pdf.empty()) {
    d.printer->setOutputFormat(QPrinter::PdfFormat);
    d.printer->setOutputFileName(QString::fromStdString(pdf));
  }
}

Surface::~Surface() {
  m_impl->EndScreenPainting();
  if (m_impl->printerPainter && m_impl->printerPainter->isActive()) m_impl->printerPainter->end();
}

std::unique_ptr<Surface> Surface::ForScreen(int widthPixels, int heightPixels) {
  return std::unique_ptr<Surface>(new Surface(widthPixels, heightPixels));
}

std::unique_ptr<Surface> Surface::ForPrinter(const PrinterSetup& setup) {
  return std::unique_ptr<Surface>(new Surface(setup));
}

bool Surface::SystemPrinterExists() {
  EnsureGuiApplication();
  return !QPrinterInfo::defaultPrinter().isNull();
}

bool Surface::IsPrinter() const { return m_impl->isPrinter; }
int Surface::PixelWidth() const { return m_impl->PixelWidth(); }
int Surface::PixelHeight() const { return m_impl->PixelHeight(); }

double Surface::Width() const {
  if (m_impl->isPrinter) return m_impl->printer->pageLayout().fullRectPoints().width() * 20.0;
  return m_impl->image.width() * m_impl->TwipsPerPixel();
}

double Surface::Height() const {
  if (m_impl->isPrinter) return m_impl->printer->pageLayout().fullRectPoints().height() * 20.0;
  return m_impl->image.height() * m_impl->TwipsPerPixel();
}

void Surface::Resize(int widthPixels, int heightPixels) {
  Impl& d = *m_impl;
  if (d.isPrinter) return;
  d.EndScreenPainting();
  d.image = QImage(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32);
  d.imageWidth = d.image.width();
  d.imageHeight = d.image.height();
  d.imageStride = d.image.bytesPerLine();
  d.ScaleChanged();
  const int dotsPerMeter = static_cast<int>(std::lround(kScreenDpi / 0.0254));
  d.image.setDotsPerMeterX(dotsPerMeter);
  d.image.setDotsPerMeterY(dotsPerMeter);
  d.image.fill(ToQColor(d.back));
}

void Surface::SetScale(double left, double top, double right, double bottom) {
  Impl& d = *m_impl;
  const std::optional<PixelMap> map = MapOfScale(left, top, right, bottom);
  if (!map) return;
  d.mode = ScaleMode::User;
  d.scaleLeft = map->Left();
  d.scaleTop = map->Top();
  d.scaleWidth = map->Width();
  d.scaleHeight = map->Height();
  d.ScaleChanged();
}

void Surface::SetScaleMode(ScaleMode mode) {
  // Returning to the user scale keeps the last corners set.
  m_impl->mode = mode;
  m_impl->ScaleChanged();
}

ScaleMode Surface::GetScaleMode() const { return m_impl->mode; }

double Surface::ScaleLeft() const { return m_impl->Map().Left(); }
double Surface::ScaleTop() const { return m_impl->Map().Top(); }
double Surface::ScaleWidth() const { return m_impl->Map().Width(); }
double Surface::ScaleHeight() const { return m_impl->Map().Height(); }

PixelMap Surface::Map() const { return m_impl->Map(); }
uint64_t Surface::ScaleChanges() const { return m_impl->scaleChanges; }
PixelMap Surface::MapOf(ScaleMode mode) const { return m_impl->MapOf(mode); }
std::optional<PixelMap> Surface::MapOfScale(double left, double top, double right, double bottom) const {
  return PixelMap::OfCorners(left, top, right, bottom, m_impl->PixelWidth(), m_impl->PixelHeight());
}

double Surface::ToPixelX(double x) const { return m_impl->ToPixelX(x); }
double Surface::ToPixelY(double y) const { return m_impl->ToPixelY(y); }
double Surface::FromPixelX(double px) const { return m_impl->FromPixelX(px); }
double Surface::FromPixelY(double py) const { return m_impl->FromPixelY(py); }

double Surface::CurrentX() const { return m_impl->FromPixelX(m_impl->penX); }
double Surface::CurrentY() const { return m_impl->FromPixelY(m_impl->penY); }
void Surface::SetCurrentX(double x) { m_impl->penX = m_impl->ToPixelX(x); }
void Surface::SetCurrentY(double y) { m_impl->penY = m_impl->ToPixelY(y); }

Color Surface::ForeColor() const { return m_impl->fore; }
void Surface::SetForeColor(Color color) { m_impl->fore = color; }
Color Surface::BackColor() const { return m_impl->back; }
void Surface::SetBackColor(Color color) { m_impl->back = color; }
Color Surface::FillColor() const { return m_impl->fill; }
void Surface::SetFillColor(Color color) { m_impl->fill = color; }
int16_t Surface::FillStyle() const { return m_impl->fillStyle; }
void Surface::SetFillStyle(int16_t style) { m_impl->fillStyle = style; }
int16_t Surface::DrawWidth() const { return m_impl->drawWidth; }
void Surface::SetDrawWidth(int16_t width) { m_impl->drawWidth = std::max<int16_t>(1, width); }
int16_t Surface::DrawStyle() const { return m_impl->drawStyle; }
void Surface::SetDrawStyle(int16_t style) { m_impl->drawStyle = style; }
int16_t Surface::DrawMode() const { return m_impl->drawMode; }
void Surface::SetDrawMode(int16_t mode) { m_impl->drawMode = mode; }

std::string Surface::FontName() const { return m_impl->fontName; }
void Surface::SetFontName(const std::string& name) {
  m_impl->fontName = name;
  m_impl->FontChanged();
}
double Surface::FontSize() const { return m_impl->fontSize; }
void Surface::SetFontSize(double points) {
  if (std::isfinite(points) && points > 0) m_impl->fontSize = points;
  m_impl->FontChanged();
}
bool Surface::FontBold() const { return m_impl->fontBold; }
void Surface::SetFontBold(bool bold) {
  m_impl->fontBold = bold;
  m_impl->FontChanged();
}

double Surface::TextWidth(const std::string& text) const {
  const Impl& d = *m_impl;
  if (!d.measured || d.measured->first != text) d.measured.emplace(text, d.Metrics().horizontalAdvance(ToQString(text)));
  return d.measured->second * d.UnitsPerPixelX();
}

double Surface::TextHeight(const std::string& /*text*/) const {
  // One line's height, whatever the text, as the drawing code measures lines.
  return m_impl->Metrics().height() * m_impl->UnitsPerPixelY();
}

void Surface::Print(const std::string& text) {
  Impl& d = *m_impl;
  if (text.empty()) return;
  const QString qtext = ToQString(text);
  const QFontMetrics& metrics = d.Metrics();
  int x, y;
  if (!ToDevice(d.penX, x) || !ToDevice(d.penY, y)) return;
  d.Paint([&](QPainter& painter) {
    painter.setFont(d.Font());
    painter.setPen(ToQColor(d.fore));
    painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
  });
  d.penX += metrics.horizontalAdvance(qtext);
}

void Surface::Cls() {
  Impl& d = *m_impl;
  d.penX = d.penY = 0;
  if (!d.isPrinter) {
    d.EndScreenPainting();
    d.image.fill(ToQColor(d.back));
    return;
  }
  d.Paint([&](QPainter& painter) {
    painter.fillRect(QRect(0, 0, d.PixelWidth(), d.PixelHeight()), ToQColor(d.back));
  });
}

void Surface::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, m_impl->fore);
}

void Surface::Line(double x1, double y1, double x2, double y2, Color color) {
  const PixelMap map = m_impl->Map();
  LineInPixels(map.ToPixelX(x1), map.ToPixelY(y1), map.ToPixelX(x2), map.ToPixelY(y2), color);
}

void Surface::LineInPixels(double px1, double py1, double px2, double py2, Color color) {
  const PixelLine line{px1, py1, px2, py2};
  LinesInPixels({&line, 1}, color);
}

void Surface::LinesInPixels(std::span<const PixelLine> lines, Color color) {
  Impl& d = *m_impl;
  if (lines.empty()) return;
  const bool solid = d.CanWriteDirectly() && d.drawStyle == kDrawSolid;
  const QRgb rgb = ToQRgb(color);
  for (const PixelLine& line : lines) {
    // All four ends are rounded before any is tested, without a branch between them: an arrow is
    // three lines, a frame 60,000.
    int a = 0, b = 0, c = 0, e = 0;
    const bool valid = ToDevice(line.x1, a) & ToDevice(line.y1, b) & ToDevice(line.x2, c) & ToDevice(line.y2, e);
    if (valid) d.DeviceLine(a, b, c, e, color, rgb, solid);
  }
  d.penX = lines.back().x2;
  d.penY = lines.back().y2;
}

Surface::Edge Surface::EdgeX(double x) const { return Edges::Of(m_impl->ToPixelX(x)); }

Surface::Edge Surface::EdgeY(double y) const { return Edges::Of(m_impl->ToPixelY(y)); }

Surface::Edges Surface::EdgesInScale() const { return Edges(m_impl->Map()); }

void Surface::FillBox(const Edge& x1, const Edge& y1, const Edge& x2, const Edge& y2, Color color) {
  Impl& d = *m_impl;
  if (x1.valid && y1.valid && x2.valid && y2.valid) {
    const PixelRect area{std::min(x1.device, x2.device), std::min(y1.device, y2.device),
                         std::max(x1.device, x2.device), std::max(y1.device, y2.device)};
    if (d.CanWriteDirectly()) {
      d.FillSpans(area, color);
    } else {
      const QRect rect(QPoint(area.left, area.top), QPoint(area.right, area.bottom));
      d.Paint([&](QPainter& painter) { painter.fillRect(rect, ToQColor(color)); });
    }
  }
  d.penX = x2.pixel;
  d.penY = y2.pixel;
}

void Surface::FillColumns(std::span<const BoxColumn> columns) {
  Impl& d = *m_impl;
  if (!d.CanWriteDirectly()) {
    for (const BoxColumn& column : columns) {
      for (const ColumnBox& box : column.boxes) FillBox(column.left, box.top, column.right, box.bottom, box.color);
    }
    return;
  }
  for (const BoxColumn& column : columns) d.FillColumn(column);
  // The current point FillBox leaves: the last box's corner.
  for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
    if (column->boxes.empty()) continue;
    d.penX = column->right.pixel;
    d.penY = column->boxes.back().bottom.pixel;
    break;
  }
}

void Surface::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  if (filled) {
    FillBox(EdgeX(x1), EdgeY(y1), EdgeX(x2), EdgeY(y2), color);
    return;
  }
  Impl& d = *m_impl;
  const double px2 = d.ToPixelX(x2), py2 = d.ToPixelY(y2);
  int a, b, c, e;
  if (ToDevice(d.ToPixelX(x1), a) && ToDevice(d.ToPixelY(y1), b) && ToDevice(px2, c) &&
      ToDevice(py2, e)) {
    const PixelRect area{std::min(a, c), std::min(b, e), std::max(a, c), std::max(b, e)};
    if (d.CanOutlineDirectly(area)) {
      // The painter's thin outline is the rectangle's four edge rows and columns of pixels.
      if (d.fillStyle != kFillTransparent) d.FillSpans(area, d.fill);
      d.FillSpans({area.left, area.top, area.right, area.top}, color);
      d.FillSpans({area.left, area.bottom, area.right, area.bottom}, color);
      d.FillSpans({area.left, area.top, area.left, area.bottom}, color);
      d.FillSpans({area.right, area.top, area.right, area.bottom}, color);
    } else {
      const QRect rect(QPoint(area.left, area.top), QPoint(area.right, area.bottom));
      d.Paint([&](QPainter& painter) {
        const QBrush inside = d.FillBrush();
        if (inside.style() != Qt::NoBrush) painter.fillRect(rect, inside);
        painter.setPen(d.Pen(color));
        painter.setBrush(Qt::NoBrush);
        // An outline through the corner pixels themselves.
        painter.drawRect(QRect(rect.topLeft(), QSize(rect.width() - 1, rect.height() - 1)));
      });
    }
  }
  d.penX = px2;
  d.penY = py2;
}

void Surface::Circle(double x, double y, double radius, Color color) {
  Impl& d = *m_impl;
  int cx, cy, r;
  if (!ToDevice(d.ToPixelX(x), cx) || !ToDevice(d.ToPixelY(y), cy) ||
      !ToDevice(std::fabs(radius / d.UnitsPerPixelX()), r)) {
    return;
  }
  d.Paint([&](QPainter& painter) {
    painter.setPen(d.Pen(color));
    painter.setBrush(d.FillBrush());
    painter.drawEllipse(QPoint(cx, cy), r, r);
  });
  d.penX = d.ToPixelX(x);
  d.penY = d.ToPixelY(y);
}

void Surface::PSet(double x, double y, Color color) {
  const PixelMap map = m_impl->Map();
  PSetInPixels(map.ToPixelX(x), map.ToPixelY(y), color);
}

void Surface::PSetInPixels(double px, double py, Color color) {
  Impl& d = *m_impl;
  d.penX = px;
  d.penY = py;
  int a, b;
  if (!ToDevice(px, a) || !ToDevice(py, b)) return;
  // An overlay puts back a pixel per arrow: one pixel inside the image is written as one.
  if (d.CanWriteDirectly() && d.drawWidth <= 1 && d.InsideImage(a, b)) {
    d.SetPixel(a, b, ToQRgb(color));
    return;
  }
  d.Dot(a, b, color);
}

Color Surface::Point(double x, double y) const {
  const PixelMap map = m_impl->Map();
  return PointInPixels(map.ToPixelX(x), map.ToPixelY(y));
}

Color Surface::PointInPixels(double px, double py) const {
  const Impl& d = *m_impl;
  if (d.isPrinter) return -1;
  int a, b;
  if (!ToDevice(px, a) || !ToDevice(py, b)) return -1;
  if (!d.InsideImage(a, b)) return -1;
  d.EndPainter();
  // The screen image is always 32-bit RGB, so its pixels are read straight from their row, through
  // the pixels kept for writing when there are: an overlay reads one per arrow.
  const uchar* const bits = d.writableBits != nullptr ? d.writableBits : d.image.constBits();
  return FromQRgb(reinterpret_cast<const QRgb*>(bits + b * d.imageStride)[a]);
}

namespace {

// True when the corners turn one way only (or not at all): each row then crosses the polygon in
// one span.
bool IsConvex(std::span<const PixelPoint> points) {
  const size_t n = points.size();
  int sign = 0;
  for (size_t k = 0; k < n; ++k) {
    // Wrapped by subtraction: a remainder is a division, and a frame tests tens of thousands of cells.
    const size_t k1 = k + 1 < n ? k + 1 : k + 1 - n, k2 = k + 2 < n ? k + 2 : k + 2 - n;
    const PixelPoint& a = points[k];
    const PixelPoint& b = points[k1];
    const PixelPoint& c = points[k2];
    const long long cross = static_cast<long long>(b.x - a.x) * (c.y - b.y) - static_cast<long long>(b.y - a.y) * (c.x - b.x);
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// Four corners joined, turn by turn, by level and upright edges: every row of the polygon then
// spans its whole width, and it covers its bounding box, as a cell of no slope does.
bool IsUprightRectangle(std::span<const PixelPoint> p) {
  if (p.size() != 4) return false;
  const bool levelFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  const bool uprightFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
  return levelFirst || uprightFirst;
}

// floor(num / den) for den > 0.
int64_t FloorDivide(int64_t num, int64_t den) {
  const int64_t q = num / den;
  return q - static_cast<int64_t>(num % den < 0);
}

// Widens the spans of rows top.. (left and right per row) to take in the places where the edge
// from a to b crosses them, each rounded half away from zero. The crossing x0 + t dx / dy is kept
// as a whole part and a remainder and stepped row by row, so no row costs a division; for pixel
// coordinates within the pixel limit it rounds as a division in doubles would.
void TakeInEdge(const PixelPoint& a, const PixelPoint& b, int top, int bottom, std::vector<int>& left,
                std::vector<int>& right) {
  if (a.y == b.y) {
    if (a.y < top || a.y > bottom) return;
    const size_t row = static_cast<size_t>(a.y - top);
    left[row] = std::min({left[row], a.x, b.x});
    right[row] = std::max({right[row], a.x, b.x});
    return;
  }
  const PixelPoint& upper = a.y < b.y ? a : b;
  const PixelPoint& lower = a.y < b.y ? b : a;
  const int first = std::max(upper.y, top), last = std::min(lower.y, bottom);
  if (first > last) return;
  const int64_t dy = lower.y - upper.y, dx = lower.x - upper.x;
  // An upright edge crosses every row at its own x: no division to step it.
  if (dx == 0) {
    for (int y = first; y <= last; ++y) {
      const size_t row = static_cast<size_t>(y - top);
      left[row] = std::min(left[row], upper.x);
      right[row] = std::max(right[row], upper.x);
    }
    return;
  }
  // x + 1/2 = (2 x0 dy + 2 t dx + dy) / (2 dy): its floor is x rounded half up.
  const int64_t den = 2 * dy;
  const int64_t num = 2 * int64_t{upper.x} * dy + 2 * int64_t{first - upper.y} * dx + dy;
  int64_t whole = FloorDivide(num, den), rest = num - whole * den;
  const int64_t stepWhole = FloorDivide(2 * dx, den), stepRest = 2 * dx - stepWhole * den;
  for (int y = first; y <= last; ++y) {
    // A negative half rounds away from zero, one below its half-up rounding.
    const int x = static_cast<int>(whole - static_cast<int64_t>(rest == 0 && whole <= 0));
    const size_t row = static_cast<size_t>(y - top);
    left[row] = std::min(left[row], x);
    right[row] = std::max(right[row], x);
    whole += stepWhole;
    rest += stepRest;
    if (rest >= den) {
      rest -= den;
      ++whole;
    }
  }
}

}  // namespace

void Surface::Polygon(std::span<const PixelPoint> points) {
  Impl& d = *m_impl;
  if (points.size() < 2) return;
  const bool withinLimit = std::all_of(points.begin(), points.end(), [](const PixelPoint& p) {
    return std::abs(p.x) <= kPixelLimit && std::abs(p.y) <= kPixelLimit;
  });
  // A convex polygon outlined in its own fill colour covers, row by row, the span between its
  // edges, ends included; it is written straight into the image. An upright rectangle covers its
  // box.
  const bool direct = points.size() >= 3 && withinLimit && d.CanWriteDirectly() && d.fillStyle == kFillSolid &&
                      d.fill == d.fore && d.drawStyle == kDrawSolid && d.drawWidth <= 1;
  if (direct && IsUprightRectangle(points)) {
    d.FillSpans({std::min(points[0].x, points[2].x), std::min(points[0].y, points[2].y), std::max(points[0].x, points[2].x),
                 std::max(points[0].y, points[2].y)},
                d.fill);
    return;
  }
  if (direct && IsConvex(points)) {
    int top = points[0].y, bottom = points[0].y;
    for (const PixelPoint& p : points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, d.imageHeight - 1);
    if (top > bottom) return;
    const size_t rows = static_cast<size_t>(bottom - top) + 1;
    d.rowLeft.assign(rows, std::numeric_limits<int>::max());
    d.rowRight.assign(rows, std::numeric_limits<int>::min());
    const size_t n = points.size();
    for (size_t k = 0; k < n; ++k) TakeInEdge(points[k], points[k + 1 < n ? k + 1 : 0], top, bottom, d.rowLeft, d.rowRight);
    d.FillRowSpans(top, d.rowLeft, d.rowRight, d.fill);
    return;
  }
  QPolygon polygon;
  for (const PixelPoint& p : points) polygon << QPoint(p.x, p.y);
  d.Paint([&](QPainter& painter) {
    painter.setPen(d.Pen(d.fore));
    painter.setBrush(d.FillBrush());
    painter.drawPolygon(polygon);
  });
}

void Surface::PaintPicture(const Surface& source, double x, double y) {
  Impl& d = *m_impl;
  if (source.m_impl->isPrinter) return;
  int a, b;
  if (!ToDevice(d.ToPixelX(x), a) || !ToDevice(d.ToPixelY(y), b)) return;
  source.m_impl->EndScreenPainting();
  const QImage& picture = source.m_impl->image;
  d.Paint([&](QPainter& painter) { painter.drawImage(QPoint(a, b), picture); });
}

bool Surface::PaintMetafile(const std::string& path) {
  Impl& d = *m_impl;
  if (d.isPrinter) return false;
  const std::optional<QImage> picture = PlayMetafile(path, d.imageWidth, d.imageHeight);
  if (!picture) return false;
  d.Paint([&](QPainter& painter) { painter.drawImage(QPoint(0, 0), *picture); });
  return true;
}

void Surface::AddTextLayer(const std::string& text, int leftPixel, int topPixel, int widthPixels,
                           int heightPixels) {
  Impl& d = *m_impl;
  if (!d.isPrinter || text.empty() || widthPixels <= 0 || heightPixels <= 0) return;
  d.Paint([&](QPainter& painter) {
    QFont font(d.Font(), painter.device());
    font.setPixelSize(std::max(1, heightPixels * 3 / 4));
    painter.setFont(font);
    // Fully transparent ink: the text is there for search and copy, the dots are what shows.
    painter.setPen(QColor(0, 0, 0, 0));
    painter.drawText(QRect(leftPixel, topPixel, widthPixels, heightPixels),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, ToQString(text));
  });
}

int16_t Surface::Orientation() const {
  if (!m_impl->isPrinter) return kPortrait;
  return m_impl->printer->pageLayout().orientation() == QPageLayout::Landscape ? kLandscape
                                                                               : kPortrait;
}

void Surface::SetOrientation(int16_t orientation) {
  if (!m_impl->isPrinter) return;
  m_impl->printerPixels.reset();
  m_impl->ScaleChanged();
  m_impl->printer->setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
}

bool Surface::NewPage() {
  Impl& d = *m_impl;
  if (!d.isPrinter || d.documentEnded) return false;
  // The page being ended exists even when nothing was drawn on it.
  if (!d.printerPainter && !d.printerFailed) d.Paint([](QPainter&) {});
  if (!d.printerPainter) return false;
  d.penX = d.penY = 0;
  return d.printer->newPage();
}

bool Surface::EndDoc() {
  Impl& d = *m_impl;
  if (!d.isPrinter || d.documentEnded) return false;
  // A document with nothing drawn still gives its (empty) page.
  if (!d.printerPainter && !d.printerFailed) d.Paint([](QPainter&) {});
  d.documentEnded = true;
  if (!d.printerPainter) return false;
  return d.printerPainter->end();
}

bool Surface::SavePng(const std::string& path) const {
  if (m_impl->isPrinter) return false;
  m_impl->EndScreenPainting();
  return m_impl->image.save(QString::fromStdString(path), "PNG");
}

const QImage& ImageOf(const Surface& surface) {
  surface.impl().EndScreenPainting();
  return surface.impl().image;
}

}  // namespace graphics
