#pragma once
// The system clipboard, as the drawing code empties it.
namespace graphics {

void ClearClipboard();

}  // namespace graphics
