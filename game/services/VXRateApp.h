#pragma once
// The app's store page and the support mail. The operations are static; the component itself does
// nothing. Addresses go through eng::Application::openURL, which only opens allow-listed schemes and
// records what it opened (its opener is replaceable, so tests and headless runs launch nothing).

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

class VXRateApp : public eng::Behaviour {
 public:
  // The support mail's address, a setting ("SUPPORT_EMAIL" in the settings store; the toolkit model
  // fills it, with kDefaultSupportAddress when the store has none).
  // Only the characters of a plain address are kept as they are; anything else is percent-encoded, so
  // a configured value cannot add recipients, headers or a body to the mail.
  static inline std::string supportAddress;
  // The address when the store holds none under StoredKeys::kSupportEmail.
  static constexpr const char* kDefaultSupportAddress = "support@balsa.example.org";
  // supportAddress from the stored setting, else the default; the toolkit model calls it.
  static void LoadSupportAddress();

  void start() override {}

  // "market://details?id=" + the Google Play record's bundle id of the toolkit's build configuration.
  static void StartRateApp();
  // A new mail to supportAddress whose subject starts with `subject`, followed by the product name,
  // the build's store, version and build number: "[REVIEW] Glider - ANDROID GOOGLEPLAY - 1.4.2(57)".
  static void SendEmail(const std::string& subject);
  static void SendBugReport() { SendEmail("[BUG] "); }
  // URL escaping as form data (a blank becomes "+", every byte outside letters, digits and "-_.~"
  // becomes %XX), then every "+" becomes "%20": blanks reach the mail program as blanks, and a "+" of
  // the text is already %2B.
  static std::string MyEscapeURL(std::string_view text);

  // The address SendEmail opens, and the subject before escaping (both for the caller's checks).
  static std::string emailUrl(const std::string& subject);
  static std::string emailSubject(const std::string& subject);
  static std::string storeUrl();
};
