/*
 * Derives region, culture and language from one POSIX locale text. Each lookup reads the
 * environment anew through localeText and lets parse split the result, then checks or reshapes the
 * parts. Without a usable locale these lookups give an empty string, while the Java route throws.
 */
#include "game/shell/VXDeviceLocale.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/core/TextFormat.h"

namespace {

struct LocaleParts {
  std::string language;  // "pt"
  std::string region;    // "BR"
};

// Cuts off encoding and modifier first, so "pt_BR.UTF-8" and "pt_BR@euro" both leave "pt_BR".
// Without an underscore the whole rest is the language and the region stays empty.
LocaleParts parse(const std::string& text) {
  LocaleParts p;
  std::string core = text.substr(0, text.find_first_of(".@"));
  std::size_t underscore = core.find('_');
  p.language = eng::text::toLowerInvariant(core.substr(0, underscore));
  if (underscore != std::string::npos) p.region = eng::text::toUpperInvariant(core.substr(underscore + 1));
  return p;
}

}  // namespace

std::string VXPosixDeviceLocale::localeText() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // A variable set to nothing counts as unset, so the next one is tried.
    if (value && *value) {
      std::string text = value;
      // A plain C locale ends the search: later variables are not consulted, because the earlier
      // one overrides them.
      if (text == "C" || text == "POSIX" || text.rfind("C.", 0) == 0) return "";
      return text;
    }
  }
  return "";
}

std::string VXPosixDeviceLocale::currentRegionTwoLetterName() {
  std::string region = parse(localeText()).region;
  // Longer codes, such as the numeric 419 in "es_419", are not two-letter regions and are dropped.
  return region.size() == 2 ? region : "";
}

std::string VXPosixDeviceLocale::currentCultureName() {
  LocaleParts p = parse(localeText());
  if (p.language.empty()) return "";
  return p.region.empty() ? p.language : p.language + "-" + p.region;
}

std::string VXPosixDeviceLocale::androidDefaultLocaleCountry() {
  throw std::runtime_error("the Java locale bridge does not exist on this platform");
}

std::string VXPosixDeviceLocale::systemLanguage() {
  LocaleParts p = parse(localeText());
  // Chinese is told apart by region, as the language code alone leaves the script open.
  if (p.language == "zh") {
    if (p.region == "TW" || p.region == "HK" || p.region == "MO") return "ChineseTraditional";
    if (p.region == "CN" || p.region == "SG") return "ChineseSimplified";
    return "Chinese";
  }
  static const std::map<std::string, std::string> names{
      {"en", "English"}, {"fr", "French"},   {"de", "German"},     {"it", "Italian"},   {"ja", "Japanese"},
      {"ko", "Korean"},  {"pt", "Portuguese"}, {"es", "Spanish"},  {"ru", "Russian"},   {"nl", "Dutch"},
      {"sv", "Swedish"}, {"pl", "Polish"},   {"tr", "Turkish"},    {"cs", "Czech"},     {"da", "Danish"},
      {"fi", "Finnish"}, {"el", "Greek"},    {"hu", "Hungarian"},  {"nb", "Norwegian"}, {"uk", "Ukrainian"}};
  auto it = names.find(p.language);
  return it == names.end() ? "" : it->second;
}
