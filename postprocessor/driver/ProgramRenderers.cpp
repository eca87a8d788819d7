#include "postprocessor/driver/PLOTS1.h"

namespace vesk {

// No plot type has a renderer of its own yet: every window is drawn with its frame.
Renderers ProgramRenderers() { return Renderers{}; }

}  // namespace vesk
