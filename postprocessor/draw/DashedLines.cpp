#include "postprocessor/draw/DashedLines.h"

#include <algorithm>
#include <cmath>

namespace vesk {

namespace {

// A segment of more steps than this comes from a damaged coordinate: it is drawn plainly so the
// walk cannot run for ever.
constexpr double kMaxStepsPerSegment = 100000;

struct TwipPoint {
  double x = 0, y = 0;
};

// Converts between the device's scale and twips by arithmetic, so the device's scale is never
// switched while a curve is drawn.
class TwipFrame {
 public:
  explicit TwipFrame(const graphics::Surface& device)
      : m_device(device),
        m_perPixelX(device.Width() / std::max(1, device.PixelWidth())),
        m_perPixelY(device.Height() / std::max(1, device.PixelHeight())) {}

  TwipPoint ToTwips(double x, double y) const {
    return {m_device.ToPixelX(x) * m_perPixelX, m_device.ToPixelY(y) * m_perPixelY};
  }
  double UserX(const TwipPoint& p) const { return m_device.FromPixelX(p.x / m_perPixelX); }
  double UserY(const TwipPoint& p) const { return m_device.FromPixelY(p.y / m_perPixelY); }
  // The width of "_" in the device's font, in twips.
  double DashUnit() const {
    const double pixels = std::fabs(m_device.ToPixelX(m_device.TextWidth("_")) - m_device.ToPixelX(0));
    return pixels * m_perPixelX;
  }
  // One device pixel in twips: no step is shorter, so a font whose "_" has no width cannot stall
  // the walk.
  double OnePixel() const { return std::max({m_perPixelX, m_perPixelY, 1e-9}); }

 private:
  const graphics::Surface& m_device;
  double m_perPixelX, m_perPixelY;
};

// A position beyond the pattern reads as a drawn character.
char PatternChar(const std::string& pattern, int32_t position) {
  if (position < 1 || position > static_cast<int32_t>(pattern.size())) return '-';
  return pattern[static_cast<size_t>(position - 1)];
}

double StepLength(char c, double unit, double onePixel) {
  const double step = c == ' ' ? unit / 3 : c == '.' ? unit / 4 : unit;
  return std::max(step, onePixel);
}

void RestoreWindowScale(graphics::Surface& device, const base::Array1<double>& s) {
  device.SetScale(s[1], s[4], s[2], s[3]);
}

}  // namespace

void StyledMoveTo(DashPen& pen, graphics::Surface& device, double x, double y) {
  device.SetCurrentX(x);
  device.SetCurrentY(y);
  pen.dashRemaining = 0;
  pen.dashCharPos = 0;
}

void StyledLineTo(DashPen& pen, graphics::Surface& device, double x, double y, int style,
                  const base::Array1<double>& windowScale) {
  if (style == 0) {
    device.SetDrawWidth(2);
    device.Line(device.CurrentX(), device.CurrentY(), x, y);
    device.SetDrawWidth(1);
    return;
  }
  const std::string& pattern = pen.dashPatterns[static_cast<size_t>(std::clamp(style, 0, 15))];
  const TwipFrame frame(device);
  TwipPoint current = frame.ToTwips(device.CurrentX(), device.CurrentY());
  const TwipPoint target = frame.ToTwips(x, y);
  // The unit is measured when a step begins, once a call at most: a text measure per segment of a
  // long curve would cost more than its drawing.
  double unit = -1;
  auto dashUnit = [&] {
    if (unit < 0) unit = frame.DashUnit();
    return unit;
  };
  auto drawTo = [&](const TwipPoint& p, bool drawn) {
    if (drawn) device.Line(frame.UserX(current), frame.UserY(current), frame.UserX(p), frame.UserY(p));
    current = p;
  };

  double d = std::hypot(target.x - current.x, target.y - current.y);
  const double onePixel = frame.OnePixel();
  if (!std::isfinite(d) ||
      (d > kMaxStepsPerSegment * onePixel && d / std::max(dashUnit() / 4, onePixel) > kMaxStepsPerSegment)) {
    // Not walked; the line is still drawn, or left out where it cannot be.
    if (std::isfinite(d)) device.Line(device.CurrentX(), device.CurrentY(), x, y);
  } else {
    // The first pass measures from where d was measured: the walk has not moved yet.
    for (bool moved = false;; moved = true) {
      if (moved) d = std::hypot(target.x - current.x, target.y - current.y);
      if (d < pen.dashRemaining) break;
      if (pen.dashRemaining != 0) {
        const double f = pen.dashRemaining / d;
        drawTo({current.x + (target.x - current.x) * f, current.y + (target.y - current.y) * f},
               PatternChar(pattern, pen.dashCharPos) != ' ');
      }
      if (++pen.dashCharPos > static_cast<int32_t>(pattern.size())) pen.dashCharPos = 1;
      pen.dashRemaining = StepLength(PatternChar(pattern, pen.dashCharPos), dashUnit(), onePixel);
    }
    if (d > 0) drawTo(target, PatternChar(pattern, pen.dashCharPos) != ' ');
    pen.dashRemaining -= d;
  }
  // The point stays at the target, expressed in the window's scale.
  const double targetPixelX = device.ToPixelX(x), targetPixelY = device.ToPixelY(y);
  RestoreWindowScale(device, windowScale);
  device.SetCurrentX(device.FromPixelX(targetPixelX));
  device.SetCurrentY(device.FromPixelY(targetPixelY));
}

}  // namespace vesk
