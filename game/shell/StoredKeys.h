#pragma once
// Every key the game keeps in the persistent settings store (eng::settings()), once: each string
// stands here byte for byte as the stores of earlier runs hold it, so a key is never renamed. Beside
// each, its type and who writes it. Keys built from a prefix have the function that completes them.
//
// Two families of keys are made from names that live elsewhere: the menu items' locations are the
// names of VXMenuButtonItem::MenuLocation members ("MENU_LOCATION_MAIN", ...), and the sensitivity
// keys end with a CalibrationType member name (calibration() below).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/TextFormat.h"
#include "game/shell/VX_STATICS.h"

struct StoredKeys {
  // ---- first run (VX_STATICS::checkGameVirgin) ----
  static constexpr std::string_view kGameVirgin = "GAME_VIRGIN";  // int, 6969 once set up
  static constexpr std::string_view kJoyVirgem = "JOY_VIRGEM";    // int, 1 once the country's mode is stored
  static constexpr std::string_view kShowRC = "ShowRC";           // int 0/1, also the HUD's transmitter toggle

  // ---- toolkit ----
  static constexpr std::string_view kTargetFrameRate = "TARGET_FRAME_RATE";                     // int
  static constexpr std::string_view kSkipNextMenuInterstitial = "SKIP_NEXT_MENU_INTERSTITIAL";  // int 0/1

  // ---- sticks and curves (stick-mode screens, HUD) ----
  static constexpr std::string_view kJoystickMode = "JOYSTICK_MODE";  // int 1..4
  static constexpr std::string_view kExpoPrefix = "Expo";             // + 0..3: float, throttle, pitch, roll, yaw
  static std::string expo(int index) { return std::string(kExpoPrefix) + std::to_string(index); }
  static constexpr std::string_view kControlls = "Controlls";  // int, the gamepad module's scheme

  // ---- flight HUD ----
  static constexpr std::string_view kBackgroundMusic = "BackgroundMusic";  // int 0/1
  static constexpr std::string_view kWriteSky = "WriteSky";                // int 0/1
  static constexpr std::string_view kWindDirection = "WIND_DIRECTION";     // float 0..1 of a turn
  static constexpr std::string_view kWindStrength = "WIND_STRENGTH";       // float 0..1
  static constexpr std::string_view kCameraTipCount = "cCount";            // int, starts of the camera tip

  // ---- menu choices (menu flow; read by the session and the customization scene) ----
  static constexpr std::string_view kLastFamily = "SELECTED_LAST_FAMILY";             // string, MENU_FAMILY name
  static constexpr std::string_view kLastAircraftPrefix = "SELECTED_LAST_AIRCRAFT-";  // + family: string key
  static std::string lastAircraft(std::string_view familyMember) {
    return std::string(kLastAircraftPrefix) + std::string(familyMember);
  }
  static constexpr std::string_view kMissionSelected = "MISSION_SELECTED";           // int, MISSION value
  static constexpr std::string_view kMapSelected = "MAP_SELECTED";                   // string, SCENES member name
  static constexpr std::string_view kMissionCompletedPrefix = "MISSION_COMPLETED_";  // + mission id: int 1
  static std::string missionCompleted(int missionId) {
    return std::string(kMissionCompletedPrefix) + std::to_string(missionId);
  }
  static constexpr std::string_view kMenuSelectedPrefab = "MENU_SELECTED_PREFAB";  // string, aircraft key
  static constexpr std::string_view kFlagSelected = "FLAG_SELECTED";               // string, country code
  static constexpr std::string_view kToggleGroupPrefix = "TOGGLE_GROUP_";          // + group object's id: string
  static std::string toggleGroup(std::uint64_t objectId) {
    return std::string(kToggleGroupPrefix) + std::to_string(objectId);
  }

  // ---- the aircraft's sensitivities: aircraft key + "PITCH", "ROLL" or "YAW", float ----
  static std::string calibration(std::string_view aircraftKey, VX_STATICS::CalibrationType type) {
    return std::string(aircraftKey) + eng::text::enumName(type);
  }

  // ---- USB transmitter (VXUIRadioInput holds these as its static fields) ----
  static constexpr std::string_view kJoystickLeftYAxis = "J_L_Y_AXIS";  // int, axis number
  static constexpr std::string_view kJoystickLeftYMin = "J_L_Y_MIN";    // float, travel below centre
  static constexpr std::string_view kJoystickLeftYMax = "J_L_Y_MAX";    // float, travel above centre
  static constexpr std::string_view kJoystickLeftYInv = "J_L_Y_INV";    // int, 1 = reversed
  static constexpr std::string_view kJoystickLeftXAxis = "J_L_X_AXIS";
  static constexpr std::string_view kJoystickLeftXMin = "J_L_X_MIN";
  static constexpr std::string_view kJoystickLeftXMax = "J_L_X_MAX";
  static constexpr std::string_view kJoystickLeftXInv = "J_L_X_INV";
  static constexpr std::string_view kJoystickRightYAxis = "J_R_Y_AXIS";
  static constexpr std::string_view kJoystickRightYMin = "J_R_Y_MIN";
  static constexpr std::string_view kJoystickRightYMax = "J_R_Y_MAX";
  static constexpr std::string_view kJoystickRightYInv = "J_R_Y_INV";
  static constexpr std::string_view kJoystickRightXAxis = "J_R_X_AXIS";
  static constexpr std::string_view kJoystickRightXMin = "J_R_X_MIN";
  static constexpr std::string_view kJoystickRightXMax = "J_R_X_MAX";
  static constexpr std::string_view kJoystickRightXInv = "J_R_X_INV";
  static constexpr std::string_view kRadioVirgin = "RADIO_VIRGIN";                     // int, 6969 once mapped
  static constexpr std::string_view kJoystickSelected = "JOYSTICK_SELECTED";           // int, from 0
  static constexpr std::string_view kJoystickSelectedName = "JOYSTICK_SELECTED_NAME";  // string

  // ---- services ----
  static constexpr std::string_view kBackfillConfig = "BACKFILL_CONFIG";         // string, house-ad configuration
  static constexpr std::string_view kBackfillServerUrl = "BACKFILL_SERVER_URL";  // string, where it is fetched
  static constexpr std::string_view kSupportEmail = "SUPPORT_EMAIL";             // string, the support address
  static constexpr std::string_view kSocialStopAskAutoLogin = "VXSOCIAL_STOP_ASK_AUTO_LOGIN";  // int 0/1
  static constexpr std::string_view kPlayPressed = "PlayPressed";  // string, the developer scene's last key
};
