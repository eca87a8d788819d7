#include "platform/graphics/MetafilePlayer.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <vector>

namespace graphics {

namespace {

// The player and everything it allocated, freed on every way out.
class Player {
 public:
  Player() {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    // Records the player does not know are skipped rather than ending the picture; what it
    // would say about them goes nowhere, as a picture that fails only leaves its box empty.
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&m_api, flags, &options) != wmf_E_None) {
      if (m_api != nullptr) wmf_api_destroy(m_api);
      m_api = nullptr;
    }
  }
  ~Player() {
    if (m_api != nullptr) wmf_api_destroy(m_api);
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  wmfAPI* Api() const { return m_api; }

 private:
  wmfAPI* m_api = nullptr;
};

// Collects the PNG the player writes at the end of its play.
int CollectPng(void* context, char* buffer, int length) {
  auto& bytes = *static_cast<std::vector<char>*>(context);
  if (length > 0) bytes.insert(bytes.end(), buffer, buffer + length);
  return length;
}

}  // namespace

std::optional<QImage> PlayMetafile(const std::string& path, int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) return std::nullopt;
  Player player;
  wmfAPI* api = player.Api();
  if (api == nullptr) return std::nullopt;
  wmf_gd_t& device = *WMF_GD_GetData(api);
  if ((device.flags & WMF_GD_SUPPORTS_PNG) == 0) return std::nullopt;
  if (wmf_file_open(api, path.c_str()) != wmf_E_None) return std::nullopt;
  wmfD_Rect bounds{};
  if (wmf_scan(api, 0, &bounds) != wmf_E_None) return std::nullopt;
  // The play divides by the extent of the bounds.
  if (!(bounds.BR.x > bounds.TL.x) || !(bounds.BR.y > bounds.TL.y)) return std::nullopt;

  std::vector<char> png;
  device.type = wmf_gd_png;
  device.flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device.sink.context = &png;
  device.sink.function = CollectPng;
  device.bbox = bounds;
  device.width = static_cast<unsigned int>(widthPixels);
  device.height = static_cast<unsigned int>(heightPixels);
  if (wmf_play(api, 0, &bounds) != wmf_E_None) return std::nullopt;

  QImage picture;
  if (!picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"))
    return std::nullopt;
  if (picture.width() != widthPixels || picture.height() != heightPixels) return std::nullopt;
  return picture;
}

}  // namespace graphics
