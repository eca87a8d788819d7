#pragma once
// Base of every control and of every container of controls. Places and sizes are in the units of
// the control's container (twips, or the container's own scale). Changing a property from code
// runs the control's event at once, nested in the code that changed it, as the programs expect.
#include <cstdint>
#include <memory>
#include <string>
#include "platform/forms/Font.h"
#include "platform/forms/MousePointer.h"

namespace forms {

struct WidgetHandle;  // the toolkit widget behind a control or container
class Container;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  double Left() const { return m_left; }
  double Top() const { return m_top; }
  double Width() const { return m_width; }
  double Height() const { return m_height; }
  void SetLeft(double value);
  void SetTop(double value);
  void SetWidth(double value);
  void SetHeight(double value);
  void Move(double left, double top, double width, double height);

  // The control's own setting; a hidden form does not change it.
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  const std::string& Tag() const { return m_tag; }
  void SetTag(const std::string& tag) { m_tag = tag; }
  // The tip shown while the mouse rests over the control (Windows-1252); empty shows none.
  const std::string& ToolTipText() const { return m_toolTipText; }
  void SetToolTipText(const std::string& text);
  // The pointer shown while the mouse is over the control.
  MousePointer GetMousePointer() const { return m_mousePointer; }
  void SetMousePointer(MousePointer pointer);
  const FontSpec& Font() const { return m_font; }
  // False when the font cannot be applied (empty name, size not above 0); nothing changes then.
  // False, and the font stays, when no face of that name is installed or the size is not above 0.
  bool SetFont(const FontSpec& font);
  uint32_t BackColor() const { return m_backColor; }
  void SetBackColor(uint32_t color);  // red + 256 green + 65536 blue
  // Gives the control the focus of its form (it takes the keys once the form is active); a hidden
  // or disabled control cannot take it and nothing changes.
  void SetFocus();

  Container& Parent() const { return *m_parent; }
  WidgetHandle& Handle() const { return *m_handle; }

 protected:
  Control(Container& parent, std::unique_ptr<WidgetHandle> handle);
  void ApplyGeometry();
  // Runs after the control's size or font changed, for controls whose text follows them. (The
  // toolkit tells a hidden widget of its new size only when it is shown.)
  virtual void SizeOrFontChanged() {}

 private:
  Container* m_parent;
  std::unique_ptr<WidgetHandle> m_handle;
  double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  bool m_visible = true, m_enabled = true;
  std::string m_tag;
  std::string m_toolTipText;
  MousePointer m_mousePointer = MousePointer::Default;
  FontSpec m_font;
  uint32_t m_backColor = 0xC0C0C0;
};

// Something that holds controls: a form's inner area or a panel. Its scale says how many twips
// one unit of its children's places is (1 for twips, 15 for a pixel scale at 96 dpi).
class Container {
 public:
  virtual ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  double TwipsPerUnit() const { return m_twipsPerUnit; }
  void SetTwipsPerUnit(double twips);
  // Inner size in this container's units.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Width and height of a text in the container's font, in its units.
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;
  virtual const FontSpec& ContainerFont() const = 0;

  WidgetHandle& ClientHandle() const { return *m_client; }
  // Units to pixels and back, for the widgets of the children.
  int ToPixelsX(double units) const;
  int ToPixelsY(double units) const;

 protected:
  explicit Container(std::unique_ptr<WidgetHandle> client);

 private:
  std::unique_ptr<WidgetHandle> m_client;
  double m_twipsPerUnit = 1;
};

}  // namespace forms
