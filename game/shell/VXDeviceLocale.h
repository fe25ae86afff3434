#pragma once
// Where the device's country comes from. Each step may fail (throw); the country lookup then goes on
// with the next one. On Linux the region and culture come from the POSIX locale; the phone's Java
// locale bridge does not exist here and always fails.

#include <string>

class VXDeviceLocale {
 public:
  virtual ~VXDeviceLocale() = default;
  // Two-letter ISO region of the current region ("BR"), or "".
  virtual std::string currentRegionTwoLetterName() = 0;
  // The current culture's name ("pt-BR"), or "".
  virtual std::string currentCultureName() = 0;
  // The phone's default locale country through its Java bridge.
  virtual std::string androidDefaultLocaleCountry() = 0;
  // The system language in English ("Portuguese", "Chinese Simplified", ...), or "".
  virtual std::string systemLanguage() = 0;
};

// Reads LC_ALL, LC_MESSAGES and LANG, in that order ("pt_BR.UTF-8" gives region "BR", culture
// "pt-BR" and language "Portuguese").
class VXPosixDeviceLocale : public VXDeviceLocale {
 public:
  std::string currentRegionTwoLetterName() override;
  std::string currentCultureName() override;
  std::string androidDefaultLocaleCountry() override;
  std::string systemLanguage() override;

  // The locale text in effect ("pt_BR.UTF-8"), "" when none or "C"/"POSIX".
  static std::string localeText();
};
