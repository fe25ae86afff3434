// Writes pictures of generated aircraft for a developer to look at. Disabled in normal runs; run it
// with --gtest_also_run_disabled_tests --gtest_filter='AircraftPictureTest.*'. The pictures go to
// BALSA_AIRCRAFT_PICTURES (default /tmp/balsa-aircraft-pictures); BALSA_AIRCRAFT_KEYS picks aircraft
// by a comma-separated list of keys (default all). Each aircraft gets its top, side and front views,
// its paint texture, its debris and its shadow; with BALSA_AIRCRAFT_MONTAGE set, small views are
// gathered on sheets of 18 instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/aircraft/AircraftGeometry.h"
#include "content/aircraft/AircraftPaint.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/core/Files.h"
#include "engine/core/Png.h"
#include "tests/content/aircraft/AircraftSilhouette.h"

namespace {

// Copies four bytes per pixel, row by row, and crops what would pass the sheet's right or bottom
// edge. Only those edges are tested, so `x0` and `y0` must not be negative.
void paste(eng::png::Image& sheet, const eng::png::Image& picture, int x0, int y0) {
  for (int y = 0; y < picture.height && y0 + y < sheet.height; ++y)
    for (int x = 0; x < picture.width && x0 + x < sheet.width; ++x)
      for (int c = 0; c < 4; ++c)
        sheet.rgba[static_cast<std::size_t>(((y0 + y) * sheet.width + x0 + x) * 4 + c)] =
            picture.rgba[static_cast<std::size_t>((y * picture.width + x) * 4 + c)];
}

TEST(AircraftPictureTest, DISABLED_WritesPictures) {
  const char* chosen = std::getenv("BALSA_AIRCRAFT_PICTURES");
  // An empty variable counts as unset and gives the default folder.
  const std::string folder = chosen && *chosen ? chosen : "/tmp/balsa-aircraft-pictures";
  ASSERT_TRUE(eng::files::ensureDirectory(folder));
  const char* keys = std::getenv("BALSA_AIRCRAFT_KEYS");
  const auto table = content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  // Commas on both ends let the search match whole keys: "f14,p51" becomes ",f14,p51,", in which
  // ",f1," is not found. Spaces are not trimmed. When the variable is unset the string stays empty
  // and all aircraft are drawn.
  std::string wanted = keys ? std::string(",") + keys + "," : "";
  const bool montage = std::getenv("BALSA_AIRCRAFT_MONTAGE") != nullptr;
  const int cellW = 380, cellH = 150, columns = 3, rows = 6;
  eng::png::Image sheet;
  int placed = 0, sheets = 0;
  // Writes the current sheet and empties the count. It does nothing at zero, so the call after the
  // loop is harmless when the last sheet was just written or no montage was asked for.
  auto flush = [&] {
    if (placed == 0) return;
    ASSERT_TRUE(eng::files::atomicWrite(std::filesystem::path(folder) / ("montage" + std::to_string(++sheets) + ".png"),
                                        *eng::png::encode(sheet)));
    placed = 0;
  };
  for (const auto& spec : table) {
    if (!wanted.empty() && wanted.find("," + spec.key + ",") == std::string::npos) continue;
    const auto g = content::AircraftGeometry::build(spec);
    const content::AircraftPaint paint(spec, g);
    if (montage) {
      if (placed == 0) {
        // A new sheet is begun with its first picture, 1140 by 900 pixels. Filling all channels
        // with 255 leaves unused cells opaque white.
        sheet = {cellW * columns, cellH * rows, {}};
        sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height * 4), 255);
      }
      // Cells fill left to right, then down: with 7 placed, the next goes to column 1, row 2, at
      // pixel (380, 300).
      paste(sheet, balsa::test::aircraftPicture(g, paint.texture().get(), 112), (placed % columns) * cellW,
            (placed / columns) * cellH);
      if (++placed == columns * rows) flush();
      continue;
    }
    const auto image = balsa::test::aircraftPicture(g, paint.texture().get(), 300);
    const auto png = eng::png::encode(image);
    ASSERT_TRUE(png);
    ASSERT_TRUE(eng::files::atomicWrite(std::filesystem::path(folder) / (spec.key + ".png"), *png));
    eng::png::Image texture{content::AircraftPaint::kTextureSize, content::AircraftPaint::kTextureSize, {}};
    const auto& pixels = paint.texture()->getPixels32();
    // The highest row is written first, because texture rows rise with v while picture rows run
    // downward.
    for (int y = texture.height - 1; y >= 0; --y)
      for (int x = 0; x < texture.width; ++x) {
        const auto c = pixels[static_cast<std::size_t>(y * texture.width + x)];
        texture.rgba.insert(texture.rgba.end(), {c.r, c.g, c.b, c.a});
      }
    ASSERT_TRUE(
        eng::files::atomicWrite(std::filesystem::path(folder) / (spec.key + "_paint.png"), *eng::png::encode(texture)));
    const auto shadow = content::AircraftPaint::shadowTexture(g);
    eng::png::Image shade{shadow->width(), shadow->height(), {}};
    for (int y = shade.height - 1; y >= 0; --y)
      for (int x = 0; x < shade.width; ++x) {
        // Alpha is turned into grey on white: 0 gives 255, 200 gives 55. With the rows reversed as
        // above, the nose, which lies toward v = 0, is at the bottom of the picture.
        const auto a = shadow->getPixel32(x, y).a;
        shade.rgba.insert(shade.rgba.end(), {static_cast<std::uint8_t>(255 - a), static_cast<std::uint8_t>(255 - a),
                                             static_cast<std::uint8_t>(255 - a), 255});
      }
    ASSERT_TRUE(
        eng::files::atomicWrite(std::filesystem::path(folder) / (spec.key + "_shadow.png"), *eng::png::encode(shade)));
    const auto debris = balsa::test::aircraftPicture(g, paint.texture().get(), 300, true);
    ASSERT_TRUE(
        eng::files::atomicWrite(std::filesystem::path(folder) / (spec.key + "_debris.png"), *eng::png::encode(debris)));
  }
  // Writes the last, partly filled sheet: 20 aircraft give one sheet of 18 and one of 2.
  flush();
}

}  // namespace
