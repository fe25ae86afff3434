// Writes pictures of generated aircraft for a developer to look at; does nothing unless
// BALSA_AIRCRAFT_PICTURES names a folder (and BALSA_AIRCRAFT_KEYS, optionally, a comma-separated
// list of keys).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "content/aircraft/AircraftGeometry.h"
#include "content/aircraft/AircraftPaint.h"
#include "content/aircraft/AircraftSpec.h"
#include "engine/core/Files.h"
#include "engine/core/Png.h"
#include "tests/content/aircraft/AircraftSilhouette.h"

namespace {

TEST(AircraftPictureTest, WritesPicturesWhenAsked) {
  const char* folder = std::getenv("BALSA_AIRCRAFT_PICTURES");
  if (!folder || !*folder) GTEST_SKIP() << "set BALSA_AIRCRAFT_PICTURES to a folder to write pictures";
  const char* keys = std::getenv("BALSA_AIRCRAFT_KEYS");
  const auto table = content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  std::string wanted = keys ? std::string(",") + keys + "," : "";
  for (const auto& spec : table) {
    if (!wanted.empty() && wanted.find("," + spec.key + ",") == std::string::npos) continue;
    const auto g = content::AircraftGeometry::build(spec);
    const content::AircraftPaint paint(spec, g);
    const auto image = balsa::test::aircraftPicture(g, paint.texture().get(), 300);
    const auto png = eng::png::encode(image);
    ASSERT_TRUE(png);
    ASSERT_TRUE(eng::files::atomicWrite(std::filesystem::path(folder) / (spec.key + ".png"), *png));
    eng::png::Image texture{content::AircraftPaint::kTextureSize, content::AircraftPaint::kTextureSize, {}};
    const auto& pixels = paint.texture()->getPixels32();
    for (int y = texture.height - 1; y >= 0; --y)
      for (int x = 0; x < texture.width; ++x) {
        const auto c = pixels[static_cast<std::size_t>(y * texture.width + x)];
        texture.rgba.insert(texture.rgba.end(), {c.r, c.g, c.b, c.a});
      }
    ASSERT_TRUE(eng::files::atomicWrite(std::filesystem::path(folder) / (spec.key + "_paint.png"), *eng::png::encode(texture)));
    const auto debris = balsa::test::aircraftPicture(g, paint.texture().get(), 300, true);
    ASSERT_TRUE(eng::files::atomicWrite(std::filesystem::path(folder) / (spec.key + "_debris.png"), *eng::png::encode(debris)));
  }
}

}  // namespace
