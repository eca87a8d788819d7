#pragma once
// The system clipboard: emptied by the drawing code, given pictures by the copy commands. On X11
// the clipboard is served by the program that owns it, so its content lasts as long as the program
// runs its event loop.
#include "platform/graphics/Surface.h"

namespace graphics {

void ClearClipboard();
// The clipboard emptied and the surface's picture put on it as an image.
void PutPictureOnClipboard(const Surface& picture);
// The whole screen as it stands, put on the clipboard as an image; false where no screen can be
// read (no display).
bool PutScreenOnClipboard();

}  // namespace graphics
