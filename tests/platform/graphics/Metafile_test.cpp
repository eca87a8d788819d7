// Windows metafile pictures played onto a screen surface, from a file made by another program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Surface.h"

namespace graphics {
namespace {

const std::string kMap = std::string(TEST_DATA_DIR) + "/map.wmf";

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = (std::filesystem::current_path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MetafileTest, ThePictureIsStretchedOverTheWholeSurface) {
  // The map is 8 x 6 cm, red on its left half and blue on its right, inside a frame its maker left
  // a little wider than the drawing (white): in a wide and in a tall surface the halves meet in
  // the middle and the drawing spans the surface but for that frame.
  for (const auto& [width, height] : {std::pair{300, 90}, std::pair{80, 200}}) {
    auto surface = Surface::ForScreen(width, height);
    ASSERT_TRUE(surface->PaintMetafile(kMap)) << width;
    surface->SetScaleMode(ScaleMode::Pixels);
    int firstRed = -1, lastBlue = -1, top = -1, bottom = -1;
    const int middleX = width / 2, middleY = height / 2, quarterX = width / 4;
    for (int x = 0; x < width; ++x) {
      const Color c = surface->Point(x, middleY);
      if (c == Rgb(255, 0, 0) && firstRed < 0) firstRed = x;
      if (c == Rgb(0, 0, 255)) lastBlue = x;
    }
    for (int y = 0; y < height; ++y) {
      if (surface->Point(quarterX, y) != Rgb(255, 0, 0)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    EXPECT_EQ(surface->Point(middleX - 2, middleY), Rgb(255, 0, 0)) << width;
    EXPECT_EQ(surface->Point(middleX + 2, middleY), Rgb(0, 0, 255)) << width;
    EXPECT_EQ(surface->Point(0, 0), kWhite) << width;
    EXPECT_LE(firstRed, width / 20) << width;
    EXPECT_GE(lastBlue, width - width / 20) << width;
    EXPECT_LE(top, height / 10) << width;
    EXPECT_GE(bottom, height - height / 10) << width;
  }
}

TEST(MetafileTest, APictureThatCannotBeDecodedLeavesTheSurfaceAsItWas) {
  const std::string good = ReadFile(kMap);
  ASSERT_EQ(good.size(), 1450U);
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing", (std::filesystem::current_path() / "none.wmf").string()},
      {"a record claiming 4 GB", std::string(TEST_DATA_DIR) + "/damaged.wmf"},
      {"cut inside its first record", WriteFile("cut.wmf", good.substr(0, 100))},
      {"headers only", WriteFile("headers.wmf", good.substr(0, 40))},
      {"not a metafile", WriteFile("text.wmf", "a map picture\r\n")},
      {"empty", WriteFile("empty.wmf", "")},
  };
  for (const auto& c : cases) {
    auto surface = Surface::ForScreen(40, 30);
    surface->SetScaleMode(ScaleMode::Pixels);
    surface->Box(0, 0, 39, 29, Rgb(0, 128, 0), true);
    EXPECT_FALSE(surface->PaintMetafile(c.path)) << c.what;
    EXPECT_EQ(surface->Point(20, 15), Rgb(0, 128, 0)) << c.what;
  }
}

TEST(MetafileTest, NothingIsPlayedOntoThePrinter) {
  PrinterSetup setup;
  setup.pdfPath = (std::filesystem::current_path() / "page.pdf").string();
  EXPECT_FALSE(Surface::ForPrinter(setup)->PaintMetafile(kMap));
}

}  // namespace
}  // namespace graphics
