/*
 * Holds the game-wide state and the helpers around it: scene identity, first-run set-up, stick
 * mode, device answers and object creation. On a first run checkGameVirgin() derives the stick
 * mode from the device's country, looked up through a chain of fallbacks, and stores it in the
 * settings. Scene changes are only published as messages here; a subscribed listener carries them
 * out. The device kind and locale source can be replaced, and resetToDefaults() puts them back
 * with the other statics.
 */
#include "game/shell/VX_STATICS.h"

#include <exception>

#include "engine/core/Quaternion.h"
#include "engine/scene/Engine.h"
#include "engine/core/Log.h"
#include "game/shell/JoystickModeInfo.h"
#include "game/shell/SplitOnCaps.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXDeviceLocale.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"

namespace {

// A function-local static is built on first use, so other static initialisers can call this
// without depending on initialisation order.
VX_STATICS::DEVICE& deviceAnswer() {
  static VX_STATICS::DEVICE device = VX_STATICS::DEVICE::MOBILE;
  return device;
}

std::shared_ptr<VXDeviceLocale>& localeSource() {
  static std::shared_ptr<VXDeviceLocale> locale = std::make_shared<VXPosixDeviceLocale>();
  return locale;
}

}  // namespace

VX_STATICS::SCENES VX_STATICS::getPresentScene() {
  const std::string& name = eng::scenes().activeScene().name();
  // A scene whose name matches no SCENES entry gives NONE.
  return eng::text::enumParse<SCENES>(name, true).value_or(SCENES::NONE);
}

// True only while the store holds no first-run marker (0 or absent). The marker is read before it
// is rewritten, so the answer describes the state before this call, and a second call gives false.
// JOYSTICK_MODE_SELECTED is loaded from the store only in the first-run branch.
bool VX_STATICS::checkGameVirgin() {
  eng::Settings& prefs = eng::settings();
  const int marker = prefs.getInt(StoredKeys::kGameVirgin, 0);
  if (marker == 0) {
    // This separate flag guards the stored stick mode: once it is set, a first run keeps the mode
    // already in the settings instead of deriving one from the country.
    if (prefs.getInt(StoredKeys::kJoyVirgem, 0) == 0) {
      prefs.setInt(StoredKeys::kJoyVirgem, 1);
      prefs.setInt(StoredKeys::kJoystickMode, GetRCMode());
    }
    JOYSTICK_MODE_SELECTED = storedJoystickMode();
    prefs.setInt(StoredKeys::kShowRC, 1);
  }
  prefs.setInt(StoredKeys::kGameVirgin, 6969);
  return marker == 0;
}

int VX_STATICS::GetRCMode() {
  const std::string country = GetDeviceCountryCode();
  return country.empty() ? 2 : GetMode(country);
}

// Asks the most specific source first: region, culture name, Android locale, then system language.
// Each group has its own try block, so a source that throws counts as giving no answer and the
// next is asked. Empty means no source helped, and GetRCMode() then uses mode 2.
std::string VX_STATICS::GetDeviceCountryCode() {
  VXDeviceLocale& locale = deviceLocale();
  try {
    std::string region = locale.currentRegionTwoLetterName();
    if (!region.empty()) return region;
    std::vector<std::string> parts = eng::text::split(locale.currentCultureName(), '-');
    // "pt-BR" splits into "pt" and "BR" and gives "BR"; a plain "pt" has no second part and falls
    // through to the next source.
    if (parts.size() >= 2 && !parts[1].empty()) return parts[1];
  } catch (...) {
  }
  try {
    std::string country = locale.androidDefaultLocaleCountry();
    if (!country.empty()) return country;
  } catch (...) {
  }
  std::string language;
  try {
    language = locale.systemLanguage();
  } catch (...) {
  }
  // A language only suggests a country, so each maps to one representative: Portuguese gives "BR",
  // for example, even on a device in Portugal.
  if (language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional") return "CN";
  if (language == "English") return "US";
  if (language == "French") return "FR";
  if (language == "German") return "DE";
  if (language == "Italian") return "IT";
  if (language == "Japanese") return "JP";
  if (language == "Korean") return "KR";
  if (language == "Portuguese") return "BR";
  if (language == "Spanish") return "ES";
  return "";
}

int VX_STATICS::GetMode(std::string_view countryCode) {
  auto asset = eng::resources().loadText("JOYSTICK_MODE_INFO");
  // Without the text asset every country gets mode 2, the same fallback as an unknown country.
  return asset ? joystickModeFromInfo(asset->text, countryCode) : 2;
}

VX_STATICS::JOYSTICK_MODE VX_STATICS::joystickModeOrDefault(int mode) {
  // The range check comes before the cast, so no value outside 1 to 4 becomes a JOYSTICK_MODE.
  return mode >= 1 && mode <= 4 ? static_cast<JOYSTICK_MODE>(mode) : JOYSTICK_MODE::MODE_2;
}

VX_STATICS::JOYSTICK_MODE VX_STATICS::storedJoystickMode() {
  // An absent key reads as 2 and stays silent; a stored 7 is logged and also gives MODE_2. The
  // stored value itself is not corrected, so the warning returns on each read.
  const int stored = eng::settings().getInt(StoredKeys::kJoystickMode, 2);
  if (stored < 1 || stored > 4)
    eng::log::warning("[VX_STATICS|storedJoystickMode] stored JOYSTICK_MODE " + std::to_string(stored) +
                      " is no stick mode; using 2");
  return joystickModeOrDefault(stored);
}

VX_STATICS::DEVICE VX_STATICS::getDevice() { return deviceAnswer(); }
void VX_STATICS::setDevice(DEVICE device) { deviceAnswer() = device; }

bool VX_STATICS::checkIfGameSceneCameFromMenu(SCENES) {
  for (SCENES s : lstScenes)
    if (s == SCENES::MENU_SCENE) return true;
  return false;
}

bool VX_STATICS::checkLastScene(SCENES lastScene) {
  // Compares the entry before the newest one. The size test must come first, because the
  // subtraction is unsigned and would wrap around for a shorter list.
  return lstScenes.size() > 1 && lstScenes[lstScenes.size() - 2] == lastScene;
}

// Cuts at the first parenthesis and trims: "Plane (1)" becomes "Plane". A name that starts with a
// parenthesis is not cut, since nothing would be left of it.
std::string VX_STATICS::getObjectGoodName(std::string_view name) {
  const std::size_t paren = name.find('(');
  if (paren != std::string_view::npos && paren > 0) name = name.substr(0, paren);
  return eng::text::trim(name);
}

std::string VX_STATICS::getObjectGoodName(const eng::GameObject& object) { return getObjectGoodName(object.name()); }

eng::GameObject* VX_STATICS::instantiateAtZero(std::string_view resourcePath) {
  auto model = eng::resources().loadPrefab(resourcePath);
  return model ? instantiateAtZero(*model) : nullptr;
}

eng::GameObject* VX_STATICS::instantiateAtZero(const eng::Prefab& model) {
  eng::GameObject* copy = eng::instantiate(model);
  if (!copy) return nullptr;
  copy->transform().setLocalScale(eng::Vector3::one());
  copy->transform().setPosition(eng::Vector3::zero());
  copy->transform().setRotation(eng::Quaternion::identity());
  return copy;
}

eng::GameObject* VX_STATICS::instantiateAtZero(const eng::Prefab& model, eng::Transform& parent) {
  eng::GameObject* copy = eng::instantiate(model);
  if (!copy) return nullptr;
  // Parenting comes first because the values set below are relative to the parent; set earlier,
  // they would describe the pose under the old one.
  copy->transform().setParent(&parent, true);
  copy->transform().setLocalScale(eng::Vector3::one());
  copy->transform().setLocalPosition(eng::Vector3::zero());
  copy->transform().setLocalEulerAngles(eng::Vector3::zero());
  return copy;
}

std::string VX_STATICS::SplitOnCaps(std::string_view text) { return splitOnCaps(text); }

// Returns after publishing; with no listener subscribed, no scene is loaded.
void VX_STATICS::changeScene(SCENES toLoad) { VXMessageOutsideASMDEF::Publish(VXMessageScene(toLoad)); }

void VX_STATICS::setDeviceLocale(std::shared_ptr<VXDeviceLocale> locale) {
  // Null restores the default source, so the pointer is never empty and deviceLocale() can
  // dereference it unchecked.
  localeSource() = locale ? std::move(locale) : std::make_shared<VXPosixDeviceLocale>();
}

VXDeviceLocale& VX_STATICS::deviceLocale() { return *localeSource(); }

// Resets memory only; the settings store keeps its first-run marker and stick mode.
// JOYSTICK_MODE_SELECTED returns to MODE_1, unlike the MODE_2 fallback used when reading the
// store.
void VX_STATICS::resetToDefaults() {
  WORLD_METER = 3.33f;
  INPUT_MOBILE_LEFT = INPUT_MOBILE_RIGHT = INPUT_LEFT_INDIRECT = INPUT_RIGHT_INDIRECT = eng::Vector2(0, 0);
  INPUT_MOBILE_LEFT_INDIRECT = INPUT_MOBILE_RIGHT_INDIRECT = INPUT_SCREEN_DRAG = eng::Vector2(0, 0);
  BACKGROUND_SFX = true;
  WRITE_MANOUVER_NAME_IN_SKY = true;
  SHOW_RC_CONTROLLER = true;
  SCREENSHOT_ENABLE = false;
  IS_TUTORIAL = false;
  SUPRESS_AIRCRAFT_AUDIO = false;
  JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_1;
  SMOKE_ON = false;
  GEAR_DOWN = true;
  FLAP = 0;
  FLAP_MAX = 1;
  WIND_STRENGTH = 0.1f;
  WIND_DIRECTION = 0;
  exponentialThrottle = exponentialPitch = exponentialRoll = exponentialYaw = 0;
  exponentialThrottleDefault = 0.5f;
  exponentialPitchDefault = exponentialRollDefault = exponentialYawDefault = 0;
  CALIBRATION_PITCH = CALIBRATION_ROLL = CALIBRATION_YAW = 0;
  MISSION_CHECKPOINT_AMOUNT = 0;
  lstScenes.clear();
  deviceAnswer() = DEVICE::MOBILE;
  localeSource() = std::make_shared<VXPosixDeviceLocale>();
}
