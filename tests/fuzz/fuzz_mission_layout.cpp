// A mission layout (data/missions/*.json): refused, or read into a chain of steps whose every "next"
// and "executeFirst" names a step of the layout.

#include "content/missions/MissionLayout.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto layout = content::MissionLayout::parse(balsa::fuzz::bytesOf(data, size), "missions/fuzz.json");
  if (!layout) return 0;
  balsa::fuzz::check(!layout->steps.empty(), "a layout has a step");
  balsa::fuzz::check(layout->mission != MISSION::NONE, "a layout names its mission");
  for (const content::MissionStepSpec& s : layout->steps)
    if (s.next && !s.next->empty()) balsa::fuzz::check(layout->indexOf(*s.next) >= 0, "next names a step");
  if (layout->executeFirst) balsa::fuzz::check(layout->indexOf(*layout->executeFirst) >= 0, "the first step exists");
  return 0;
}
