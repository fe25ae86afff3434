// The settings file (settings.json in the data folder, which anyone can edit): whatever it holds, the
// store either refuses it or reads it, and what it then writes reads back to the same text.

#include <cmath>
#include <string>

#include "engine/core/Settings.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::Settings store{std::filesystem::path()};
  std::string problem;
  if (!store.loadFromText(balsa::fuzz::bytesOf(data, size), &problem)) {
    balsa::fuzz::check(store.size() == 0 && !problem.empty(), "a refused file leaves an empty store and a reason");
    return 0;
  }
  for (const std::string& key : store.keys()) {
    store.getInt(key);
    store.getString(key);
    balsa::fuzz::check(std::isfinite(store.getFiniteFloat(key, 0.5f)), "getFiniteFloat is finite");
  }
  const std::string written = store.toText();
  eng::Settings again{std::filesystem::path()};
  balsa::fuzz::check(again.loadFromText(written), "what the store writes, it reads");
  balsa::fuzz::check(again.size() == store.size(), "reading back keeps every key");
  balsa::fuzz::check(again.toText() == written, "writing what was read back gives the same text");
  return 0;
}
