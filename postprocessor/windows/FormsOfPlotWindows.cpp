/*
 * Keeps the current set of forms in one global pointer: constructing a set puts it in front,
 * destroying it brings back the one before.
 */
#include "postprocessor/windows/FormsOfPlotWindows.h"

#include <cassert>

#include "postprocessor/windows/window1.h"

namespace vesk {

namespace {
FormsOfPlotWindows* g_windowForms = nullptr;
}

FormsOfPlotWindows::FormsOfPlotWindows() : m_previous(g_windowForms) { g_windowForms = this; }

// Sets must go in the reverse order of their construction, or the pointer could name a destroyed
// one.
FormsOfPlotWindows::~FormsOfPlotWindows() { g_windowForms = m_previous; }

FormsOfPlotWindows& PlotWindowForms() {
  assert(g_windowForms != nullptr);
  return *g_windowForms;
}

bool PlotWindowFormsInstalled() { return g_windowForms != nullptr; }

WindowDrawCache& DrawCacheOf(int w) { return PlotWindowForms().PlotWindow(w).DrawCache(); }

}  // namespace vesk
