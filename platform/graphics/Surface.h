#pragma once
// One drawing surface for the plot windows and the printer. Coordinates follow the scale in use:
// twips, pixels, or a user scale given by its corners, where Y may run upwards. The current point,
// colours, pen and fill settings, and the font are kept by the surface as the drawing code expects
// of a window or the printer. The screen form paints into an image without antialiasing, so that
// pixels read back are exactly the colours set; the printer form paints on the system printer or
// into a PDF file.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/graphics/Color.h"
#include "platform/graphics/PixelMap.h"

namespace graphics {

enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

// Pen patterns and paint modes by the numbers the drawing code stores.
enum DrawStyleValue : int16_t { kDrawSolid = 0, kDrawDash = 1, kDrawDot = 2, kDrawDashDot = 3,
                                kDrawDashDotDot = 4, kDrawInvisible = 5, kDrawInsideSolid = 6 };
enum DrawModeValue : int16_t { kModeInvert = 6, kModeXorPen = 7, kModeCopyPen = 13 };
enum FillStyleValue : int16_t { kFillSolid = 0, kFillTransparent = 1 };
enum OrientationValue : int16_t { kPortrait = 1, kLandscape = 2 };

struct PixelPoint {
  int x = 0;
  int y = 0;
};

// A line with its ends in pixels of a surface, fractions allowed.
struct PixelLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PrinterSetup {
  // A PDF file to print into; empty prints on the system's default printer.
  std::string pdfPath;
  // Where the page goes when pdfPath is empty and the system has no printer.
  std::string fallbackPdfPath;
  std::string documentName;
};

class Surface {
 public:
  // An image of width x height pixels, cleared to white.
  static std::unique_ptr<Surface> ForScreen(int widthPixels, int heightPixels);
  // The printer, portrait until told otherwise; pages start on the first drawing call.
  static std::unique_ptr<Surface> ForPrinter(const PrinterSetup& setup);
  // True when the system has a default printer to print on.
  static bool SystemPrinterExists();

  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  bool IsPrinter() const;

  // Size of the drawing area in pixels, and of the device (window client or page) in twips.
  int PixelWidth() const;
  int PixelHeight() const;
  // As the device reports it (a printer driver may report any page).
  virtual double Width() const;   // twips
  virtual double Height() const;  // twips
  // Screen only: a new image of the given size, cleared to the back colour.
  void Resize(int widthPixels, int heightPixels);

  // Scale. A user scale whose two X or two Y limits are equal (or not finite) is refused and the
  // scale in use stays, so no coordinate is ever divided by a zero extent.
  void SetScale(double left, double top, double right, double bottom);
  void SetScaleMode(ScaleMode mode);
  ScaleMode GetScaleMode() const;
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;   // negative for a right-to-left user scale
  double ScaleHeight() const;  // negative when Y runs upwards
  // How the scale in use, the scale of a mode, or a user scale given by its corners (none where
  // SetScale would refuse it) maps to pixels, for callers that convert many points in a scale the
  // surface is not set to.
  PixelMap Map() const;
  // Counts every change of the scale, its mode or the size: a caller keeping its own conversions
  // asks whether they still hold without fetching and comparing maps.
  uint64_t ScaleChanges() const;
  PixelMap MapOf(ScaleMode mode) const;
  std::optional<PixelMap> MapOfScale(double left, double top, double right, double bottom) const;
  // Conversions between the scale in use and pixels of this surface.
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;

  // Current point in the scale in use.
  double CurrentX() const;
  double CurrentY() const;
  void SetCurrentX(double x);
  void SetCurrentY(double y);

  Color ForeColor() const;
  void SetForeColor(Color color);
  Color BackColor() const;
  // Only sets the colour Cls fills with.
  void SetBackColor(Color color);
  Color FillColor() const;
  void SetFillColor(Color color);
  int16_t FillStyle() const;
  void SetFillStyle(int16_t style);
  int16_t DrawWidth() const;
  void SetDrawWidth(int16_t width);
  int16_t DrawStyle() const;
  void SetDrawStyle(int16_t style);
  int16_t DrawMode() const;
  void SetDrawMode(int16_t mode);

  // Windows font names are mapped to the installed faces.
  std::string FontName() const;
  void SetFontName(const std::string& name);
  double FontSize() const;  // points
  void SetFontSize(double points);
  bool FontBold() const;
  void SetFontBold(bool bold);

  // Text is Windows-1252. Width and height in the scale in use, signed as the scale runs (the
  // height of a line is negative when Y runs upwards).
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;
  // Prints with the top-left corner at the current point and leaves the point at the right end.
  void Print(const std::string& text);

  // Fills the whole surface with the back colour; the current point goes to (0, 0).
  void Cls();
  // A line in the given colour (the fore colour when none), ending with the current point at its
  // end.
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, Color color);
  // The same line with its ends given in pixels of this surface, fractions allowed.
  void LineInPixels(double px1, double py1, double px2, double py2, Color color);
  // Lines in one colour drawn in turn as LineInPixels draws each, the current point left at the
  // last one's end: an arrow's shaft and barbs are one call, their pen set up once.
  void LinesInPixels(std::span<const PixelLine> lines, Color color);
  // A box between two corners: outlined in the colour, its inside painted as the fill style and
  // fill colour say; filled wholly in the colour when filled is true.
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled);
  // A coordinate of the scale in use turned into pixels once, for the many filled boxes that share
  // it: the parts and steps of a section column share their x edges, the steps of a part its y
  // edges.
  struct Edge {
    double pixel = 0;
    int device = 0;     // the pixel drawing rounds to
    bool valid = false; // false for NaN and infinities, which draw nothing
  };
  Edge EdgeX(double x) const;
  Edge EdgeY(double y) const;
  // The same conversions without a call each, for painters of many boxes: good while the scale,
  // its mode and the surface's size stay as they were.
  class Edges {
   public:
    explicit Edges(const PixelMap& map) : m_map(map) {}
    Edge X(double x) const { return Of(m_map.ToPixelX(x)); }
    Edge Y(double y) const { return Of(m_map.ToPixelY(y)); }
    // A coordinate already in pixels, rounded as EdgeX and EdgeY round.
    static Edge Of(double pixel) {
      Edge edge;
      edge.pixel = pixel;
      edge.valid = ToDevice(pixel, edge.device);
      return edge;
    }

   private:
    PixelMap m_map;
  };
  Edges EdgesInScale() const;
  // The box Box(x1, y1, x2, y2, color, true) fills, given by its edges; leaves the current point
  // at (x2, y2) as Box does.
  void FillBox(const Edge& x1, const Edge& y1, const Edge& x2, const Edge& y2, Color color);
  // Columns of boxes, each column's boxes sharing its x edges, filled as FillBox would fill them
  // one after another, column by column: the parts of a section, tens of thousands a frame, cost
  // one call for all instead of one each.
  struct ColumnBox {
    Edge top, bottom;
    Color color = 0;
  };
  struct BoxColumn {
    Edge left, right;
    std::span<const ColumnBox> boxes;
  };
  void FillColumns(std::span<const BoxColumn> columns);
  void Circle(double x, double y, double radius, Color color);
  void PSet(double x, double y, Color color);
  // The colour of the pixel at (x, y); -1 outside the surface or on the printer.
  Color Point(double x, double y) const;
  // The same two with the point given in pixels of this surface, for a caller that has it there.
  void PSetInPixels(double px, double py, Color color);
  Color PointInPixels(double px, double py) const;
  // A polygon given in pixels, outlined in the fore colour and filled as the fill style says.
  void Polygon(std::span<const PixelPoint> points);
  // Copies the whole picture of another screen surface with its top-left corner at (x, y).
  void PaintPicture(const Surface& source, double x, double y);
  // Screen: the Windows metafile (.wmf) at path played over the whole picture, stretched to its
  // size; false, and the picture unchanged, when the file is missing or cannot be decoded.
  bool PaintMetafile(const std::string& path);

  // Printer: searchable text over a pixel rectangle whose glyphs are put on the page as dots, so a
  // PDF of the page can be searched and copied from; draws nothing visible. No-op on the screen.
  void AddTextLayer(const std::string& text, int leftPixel, int topPixel, int widthPixels,
                    int heightPixels);

  // Printer orientation (kPortrait, kLandscape), set before the page begins.
  int16_t Orientation() const;
  virtual void SetOrientation(int16_t orientation);
  // Printer: ends the page and starts the next; the current point goes to (0, 0). False when the
  // printer cannot take a further page.
  bool NewPage();
  // Ends the print document (writes the PDF file); true when it was written or sent.
  bool EndDoc();

  // Screen: writes the picture as a PNG file.
  bool SavePng(const std::string& path) const;

  struct Impl;
  const Impl& impl() const { return *m_impl; }

 protected:
  Surface(int widthPixels, int heightPixels);
  explicit Surface(const PrinterSetup& setup);

 private:
  std::unique_ptr<Impl> m_impl;
};

}  // namespace graphics
