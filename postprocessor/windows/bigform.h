#pragma once
// The borderless form that all plot windows are composed onto for a clean picture of them
// together: one screen wide, a little taller than the screen, kept above the other windows.
// Loaded on first use and hidden at once; a click anywhere on it hides it again.
#include <array>
#include <memory>

#include "platform/forms/Form.h"
#include "platform/forms/SurfaceView.h"
#include "platform/graphics/Surface.h"

namespace vesk {

class bigform : public forms::Form {
 public:
  bigform();

  // The form's own persistent image, the size of its inner area; sub-plot boxes land on it.
  graphics::Surface& Canvas() { return *m_canvas; }
  // Box k - 1 stands for plot window k; its picture is what the box shows.
  graphics::Surface& BoxPicture(int index) { return *m_boxPictures[static_cast<size_t>(index)]; }
  // The box placed in twips, its picture sized to it and cleared.
  void PlaceBox(int index, double left, double top, double width, double height);
  // Clears the form's image and sizes it to the form.
  void Cls();
  void Refresh();

  void Form_Load();
  // Run by every composition once the form stands in front: with a snapshot pending (Copy All),
  // the screen goes onto the clipboard and the form is hidden again.
  void Form_Activate();
  void Form_Click();
  void window1_Click(int index);

 private:
  // Declared before the views that show them, and the form's image beneath the boxes.
  std::unique_ptr<graphics::Surface> m_canvas;
  forms::SurfaceView m_view;
  std::array<std::unique_ptr<graphics::Surface>, 6> m_boxPictures;

 public:
  std::array<std::unique_ptr<forms::SurfaceView>, 6> window1;
  // Set by Copy All for the next activation.
  bool bigformSnapshotPending = false;

 private:
  bool m_loaded = false;
};

}  // namespace vesk
