/*
 * Turns the build configuration and the stored support address into a store link and a mail link,
 * and passes them to the application to open. Both links share one percent-encoder, which differs
 * per use in the characters it keeps and in how it writes blanks. LoadSupportAddress has to run
 * before SendEmail, since the address starts empty.
 */
#include "game/services/VXRateApp.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/core/TextFormat.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXTools.h"

namespace {

// Plain ASCII ranges, so the result does not depend on the locale and each byte of a non-ASCII
// character gets encoded.
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// Percent-encodes every byte but the unreserved ones and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep, bool blankAsPlus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c) || keep.find(ch) != std::string_view::npos) {
      out += ch;
    } else if (blankAsPlus && c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first, then low: "é" is the bytes C3 A9 and becomes "%C3%A9".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

// Null when there is no toolkit or it has no configuration; callers then go on with empty values.
const VXBuildConfig* buildConfig() {
  VXTools* tools = VXTools::Instance();
  return tools ? tools->buildConfig.get() : nullptr;
}

}  // namespace

std::string VXRateApp::MyEscapeURL(std::string_view text) {
  std::string out;
  // "a+b c" is first encoded to "a%2Bb+c", so a "+" found here can only stand for a blank; the
  // result is "a%2Bb%20c".
  for (const char c : percentEncode(text, "", true)) out += c == '+' ? std::string("%20") : std::string(1, c);
  return out;
}

std::string VXRateApp::storeUrl() {
  const VXBuildConfig* config = buildConfig();
  // A bundle id is letters, digits, '.' and '_'; anything else would change the query.
  return "market://details?id=" + percentEncode(config ? config->GooglePlay.BUNDLE_ID : "", "", false);
}

std::string VXRateApp::emailSubject(const std::string& subject) {
  const VXBuildConfig* config = buildConfig();
  std::string platform;
  std::string version;
  std::string build;
  if (config) {
    platform = eng::text::enumName(config->GameConfig.BUILD_PLATFORM);
    std::replace(platform.begin(), platform.end(), '_', ' ');
    version = config->GameConfig.BUILD_VERSION;
    build = config->GameConfig.BUILD_CODE_VERSION;
  }
  return subject + eng::Application::productName() + " - " + platform + " - " + version + "(" + build + ")";
}

std::string VXRateApp::emailUrl(const std::string& subject) {
  return "mailto:" + percentEncode(supportAddress, "@+", false) + "?subject=" + MyEscapeURL(emailSubject(subject));
}

void VXRateApp::LoadSupportAddress() {
  // Blanks around a stored address would otherwise end up in the link as "%20".
  supportAddress = eng::text::trim(eng::settings().getString(StoredKeys::kSupportEmail, kDefaultSupportAddress));
}

void VXRateApp::StartRateApp() { eng::Application::openURL(storeUrl()); }

void VXRateApp::SendEmail(const std::string& subject) {
  if (supportAddress.empty()) eng::log::warning("[VXRateApp] no support address is configured");
  eng::Application::openURL(emailUrl(subject));
}
