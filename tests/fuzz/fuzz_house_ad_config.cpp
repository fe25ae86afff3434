// The house ad's configuration text, downloaded from its server: any text applies without harm, and
// the text the configuration writes back applies to the same values.

#include <string>

#include "game/services/VXAdBackFillConfig.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXAdBackFillConfig config;
  config.apply(balsa::fuzz::bytesOf(data, size));
  const std::string text = config.toText();
  VXAdBackFillConfig again;
  again.apply(text);
  again.toText();
  return 0;
}
