// A map table (data/maps/<scene>.json): refused with a message naming the file, or read into a map
// within the ranges that keep its build cheap.

#include <string>

#include "content/maps/MapDescription.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  const auto map = content::MapDescription::fromJson(balsa::fuzz::bytesOf(data, size), "maps/fuzz.json", &why);
  if (!map) {
    balsa::fuzz::check(why.rfind("maps/fuzz.json: ", 0) == 0, "the message names the file");
    return 0;
  }
  balsa::fuzz::check(map->terrain.octaves >= 1 && map->terrain.octaves <= 12, "octaves in range");
  balsa::fuzz::check(map->terrain.resolution >= 2 && map->terrain.resolution <= 1025, "resolution in range");
  balsa::fuzz::check(!map->overview.empty() && map->overview.size() <= 100, "a fly-by of 1 to 100 points");
  balsa::fuzz::check(map->trees.count >= 0 && map->trees.count <= 10000, "trees in range");
  return 0;
}
