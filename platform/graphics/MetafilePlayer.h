#pragma once
// For the graphics layer only: a Windows metafile (.wmf) played into an image, so the surface can
// show it. Nothing of the metafile library is seen outside its source file.
#include <QImage>

#include <optional>
#include <string>

namespace graphics {

// The picture of the metafile at path stretched over widthPixels x heightPixels; none when the
// file is missing, is not a metafile, cannot be played, or the size is empty.
std::optional<QImage> PlayMetafile(const std::string& path, int widthPixels, int heightPixels);

}  // namespace graphics
