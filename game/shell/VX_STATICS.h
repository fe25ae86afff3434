/*
 * Acts as a board of shared plain values: one part of the game assigns a static field, and the
 * others see the new value the next time they read it. The fields have no lock, so writers and
 * readers must share a thread or synchronise outside. The helpers below them cover needs that
 * several parts have in common, such as reading the stored stick mode or asking for a scene
 * change. The device kind and the locale source come in through setters, and resetToDefaults
 * restores the fields between tests. After the struct, one EnumNames table per enum pairs its
 * members with their text.
 */
#pragma once
// The one place where the separately built parts of the game share plain values: the shared enums, the
// live flight and UI settings (written by one part, polled by others every frame; no change events),
// the scene history and a few scene and object helpers. Never instantiated.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TextFormat.h"
#include "engine/core/Vector2.h"

namespace eng {
// Forward declarations suffice because the struct uses these types only through pointers and
// references. A caller that dereferences the result of instantiateAtZero must include the
// GameObject header itself.
class GameObject;
class Prefab;
class Transform;
}  // namespace eng

// Left incomplete here, which std::shared_ptr allows in a parameter. Code that creates a locale to
// hand to setDeviceLocale needs the full type.
class VXDeviceLocale;

// The data members are inline statics, so this header can be included in many source files and a
// new field needs no separate definition in a .cpp file. A new field does need a matching line in
// resetToDefaults, or a value set by one test leaks into the next.
struct VX_STATICS {
  VX_STATICS() = delete;

  // A details scene is its map's number plus 1000: SCENE_MAP_3 is 3 and SCENE_MAP_3_DETAILS is
  // 1003. The other scenes stand outside that pattern, so adding 1000 is meaningful only for 1 to
  // 4. The fixed 32-bit type lets any int32 be cast to SCENES, even one that names no member; a
  // cast of 5 compiles and matches nothing.
  enum class SCENES : std::int32_t {
    NONE = 0,
    SCENE_MAP_1 = 1,
    SCENE_MAP_2 = 2,
    SCENE_MAP_3 = 3,
    SCENE_MAP_4 = 4,
    SCENE_MAP_1_DETAILS = 1001,
    SCENE_MAP_2_DETAILS = 1002,
    SCENE_MAP_3_DETAILS = 1003,
    SCENE_MAP_4_DETAILS = 1004,
    SCENE_MAP_TEST = 5000,
    MENU_SCENE = 100,
    CUSTOMIZATION_SCENE = 200,
  };
  // The numbered missions follow series base plus ten times the index: VXMission_Stunt_4 is 2000 +
  // 4 * 10 = 2040. Ten missions fill 0 to 90 above the base, and the steps of ten leave free
  // values between neighbours. Free flight (1) and the tutorial (10) lie below 1000 and belong to
  // no series.
  enum class MISSION : std::int32_t {
    NONE = 0,
    VXMission_FREE_FLIGHT = 1,
    VXMission_Tutorial = 10,
    VXMission_Ballon_0 = 1000,
    VXMission_Ballon_1 = 1010,
    VXMission_Ballon_2 = 1020,
    VXMission_Ballon_3 = 1030,
    VXMission_Ballon_4 = 1040,
    VXMission_Ballon_5 = 1050,
    VXMission_Ballon_6 = 1060,
    VXMission_Ballon_7 = 1070,
    VXMission_Ballon_8 = 1080,
    VXMission_Ballon_9 = 1090,
    VXMission_Stunt_0 = 2000,
    VXMission_Stunt_1 = 2010,
    VXMission_Stunt_2 = 2020,
    VXMission_Stunt_3 = 2030,
    VXMission_Stunt_4 = 2040,
    VXMission_Stunt_5 = 2050,
    VXMission_Stunt_6 = 2060,
    VXMission_Stunt_7 = 2070,
    VXMission_Stunt_8 = 2080,
    VXMission_Stunt_9 = 2090,
    VXMission_Aerobatics_0 = 3000,
    VXMission_Aerobatics_1 = 3010,
    VXMission_Aerobatics_2 = 3020,
    VXMission_Aerobatics_3 = 3030,
    VXMission_Aerobatics_4 = 3040,
    VXMission_Aerobatics_5 = 3050,
    VXMission_Aerobatics_6 = 3060,
    VXMission_Aerobatics_7 = 3070,
    VXMission_Aerobatics_8 = 3080,
    VXMission_Aerobatics_9 = 3090,
    VXMission_RingChase_0 = 4000,
    VXMission_RingChase_1 = 4010,
    VXMission_RingChase_2 = 4020,
    VXMission_RingChase_3 = 4030,
    VXMission_RingChase_4 = 4040,
    VXMission_RingChase_5 = 4050,
    VXMission_RingChase_6 = 4060,
    VXMission_RingChase_7 = 4070,
    VXMission_RingChase_8 = 4080,
    VXMission_RingChase_9 = 4090,
  };
  // These values can't be computed from a mission number. Dividing the series base by 100 happens
  // to fit balloons (1000 gives 10) and aerobatics (3000 gives 30), but stunts give 20 against
  // STUNT = 80 and ring chases give 40 against RING_CHASE = 90. Map the series explicitly.
  enum class MISSION_CATEGORY_TYPE : std::int32_t {
    NONE = 0,
    BALLONS = 10,
    AEROBATICS = 30,
    STUNT = 80,
    RING_CHASE = 90,
  };
  // Numbered separately from the mission categories: BALLON is 100 here, while BALLONS is 10
  // there. Being scoped enums, the two don't convert into each other without a cast.
  enum class MISSION_TRIGGER : std::int32_t {
    NONE = 0,
    BALLON = 100,
    AIRGATE_2X = 200,
    ARC = 300,
  };
  // Not interchangeable with AIRCRAFT_FAMILY by number or by scale: PACKGLIDER is 5, while GLIDER
  // is 60 and 50 is FOAMIE. The groupings differ too, since there is a single PACKWORLDWAR here
  // against three WORLD_WAR members there.
  enum class MENU_FAMILY : std::int32_t {
    NONE = 0,
    PACKAEROBATIC = 1,
    PACKTRAINER = 2,
    PACKEXCLUSIVE = 3,
    PACKSPECIAL = 4,
    PACKGLIDER = 5,
    PACKWORLDWAR = 6,
    PACKMODERNFIGHTERS = 7,
    PACKCOMMERCIAL = 8,
    PACKFOAMIE = 9,
  };
  // Members run alphabetically in steps of ten from 10 to 190. A family inserted later can take a
  // value in a gap, which leaves the existing numbers unchanged for anything that holds them as
  // integers.
  enum class AIRCRAFT_FAMILY : std::int32_t {
    NONE = 0,
    AEROBATIC = 10,
    COMMERCIAL_AIRLINER = 20,
    EXPERIMENTAL = 30,
    FLYING_WING = 40,
    FOAMIE = 50,
    GLIDER = 60,
    JET_FIGHTER = 70,
    JET_MODERN = 80,
    JET_SCALE = 90,
    RC_BIPLANE = 100,
    RC_EXCLUSIVE = 110,
    RC_ORIGINAL_DESIGN = 120,
    SCALE = 130,
    SEAPLANE = 140,
    SPECIAL = 150,
    TRAINER = 160,
    WORLD_WAR_I = 170,
    WORLD_WAR_II_BOMBERS = 180,
    WORLD_WAR_II_FIGHTERS = 190,
  };
  // GEAR_NOSE (15) and FLOATERS (25) sit between the tens, and the wing tips start apart at 200
  // and differ by one. Code can't assume an even step or loop over the range; go through the
  // entries of the EnumNames table instead.
  enum class AIRCRAFT_PIVOTS : std::int32_t {
    NONE = 0,
    GEAR_WING = 10,
    GEAR_NOSE = 15,
    GEAR_REAR = 20,
    FLOATERS = 25,
    PROPELLER = 30,
    PROPELLER_DISK = 40,
    AILERON_LEFT = 50,
    AILERON_RIGHT = 60,
    ELEVATOR = 70,
    RUDDER = 80,
    WING_TIP_LEFT = 200,
    WING_TIP_RIGHT = 201,
  };
  // The numbers overlap with those of AIRCRAFT_FAMILY (10 is AIRPLANE_PROP here and AEROBATIC
  // there), so a bare integer doesn't tell which enum it came from.
  enum class AIRCRAFT_TYPE : std::int32_t {
    NONE = 0,
    AIRPLANE_PROP = 10,
    AIRPLANE_ROCKET = 20,
    AIRPLANE_ELETRIC = 30,
    AIRPLANE_GLIDER = 40,
    HELICOPTER = 1000,
  };
  // There is no member for 0, so a value-initialised JOYSTICK_MODE{} is not a valid mode. Turn
  // integers into modes through joystickModeOrDefault rather than a cast: 3 gives MODE_3, while 0
  // or 7 gives MODE_2.
  enum class JOYSTICK_MODE : std::int32_t {
    MODE_1 = 1,
    MODE_2 = 2,
    MODE_3 = 3,
    MODE_4 = 4,
  };
  enum class DEVICE : std::int32_t {
    NONE = 0,
    MOBILE = 1,
    DESKTOP = 2,
  };
  // Zero is a real axis here, not a "none" value, so a zeroed variable means PITCH and can't stand
  // for "not chosen".
  enum class CalibrationType : std::int32_t {
    PITCH = 0,
    ROLL = 1,
    YAW = 2,
  };
  // Unlike most enums here, the empty member is spelled None, and the table below keeps that
  // spelling in its text.
  enum class ManeuverType : std::int32_t {
    None = 0,
    Loop = 1,
    LoopInverted = 2,
    RollLeft = 3,
    RollRight = 4,
    HalfCubanEight = 5,
    CubanEight = 6,
    Immelmann = 7,
  };

  // ---- live flight and UI settings ----
  static inline float WORLD_METER = 3.33f;  // world units per metre
  // The stick and drag vectors start at (0, 0), which is also what a reader gets while no part has
  // written to them. A reader therefore can't tell an untouched input from one that has never been
  // fed.
  static inline eng::Vector2 INPUT_MOBILE_LEFT{0, 0};
  static inline eng::Vector2 INPUT_MOBILE_RIGHT{0, 0};
  static inline eng::Vector2 INPUT_LEFT_INDIRECT{0, 0};
  static inline eng::Vector2 INPUT_RIGHT_INDIRECT{0, 0};
  static inline eng::Vector2 INPUT_MOBILE_LEFT_INDIRECT{0, 0};
  static inline eng::Vector2 INPUT_MOBILE_RIGHT_INDIRECT{0, 0};
  static inline eng::Vector2 INPUT_SCREEN_DRAG{0, 0};
  static inline bool BACKGROUND_SFX = true;
  static inline bool WRITE_MANOUVER_NAME_IN_SKY = true;
  static inline bool SHOW_RC_CONTROLLER = true;
  static inline bool SCREENSHOT_ENABLE = false;
  static inline bool IS_TUTORIAL = false;
  static inline bool SUPRESS_AIRCRAFT_AUDIO = false;
  // Starts at MODE_1, whereas the stored-mode helpers fall back to MODE_2. The stored choice takes
  // effect here only after the result of storedJoystickMode has been assigned.
  static inline JOYSTICK_MODE JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_1;
  static inline bool SMOKE_ON = false;
  static inline bool GEAR_DOWN = true;
  // FLAP and FLAP_MAX are both ints, so a deflection fraction needs a conversion to float first: 1
  // / 2 is 0, while 1 / 2.0f is 0.5. FLAP_MAX starts at 1, which keeps that division defined
  // before an aircraft supplies its own value.
  static inline int FLAP = 0;
  static inline int FLAP_MAX = 1;
  static inline float WIND_STRENGTH = 0.1f;   // 0..1
  // A quarter turn is 0.25, or 90 degrees; multiply by 360 for degrees or by 2 pi for radians. As
  // a plain float it is neither wrapped nor clamped on assignment.
  static inline float WIND_DIRECTION = 0.0f;  // fraction of a full turn
  // The four live values and the four defaults below are separate variables, and changing a
  // default doesn't move its live value. They differ at start for the throttle: 0 live against a
  // default of 0.5.
  static inline float exponentialThrottle = 0;
  static inline float exponentialPitch = 0;
  static inline float exponentialRoll = 0;
  static inline float exponentialYaw = 0;
  static inline float exponentialThrottleDefault = 0.5f;
  static inline float exponentialPitchDefault = 0;
  static inline float exponentialRollDefault = 0;
  static inline float exponentialYawDefault = 0;
  // One offset per member of CalibrationType, held as separate floats rather than an array, so
  // code that takes a CalibrationType has to pick the field by a switch or similar.
  static inline float CALIBRATION_PITCH = 0;
  static inline float CALIBRATION_ROLL = 0;
  static inline float CALIBRATION_YAW = 0;
  static inline int MISSION_CHECKPOINT_AMOUNT = 0;
  // Scene-change history, oldest first; appended to by the scene-change listener only.
  static inline std::vector<SCENES> lstScenes{};

  // ---- scene and object helpers ----
  // The active scene's name as a SCENES member (case ignored); NONE when it is none.
  static SCENES getPresentScene();
  // First-run setup; true only for the first call on a first run.
  static bool checkGameVirgin();
  static int GetRCMode();
  static std::string GetDeviceCountryCode();
  // The stick mode "JOYSTICK_MODE_INFO" gives the country, 1..4; 2 by default.
  static int GetMode(std::string_view countryCode);
  // Gives back the kind chosen with setDevice, so the executable has to call that before code that
  // branches on the device runs; until then a desktop build is treated as MOBILE.
  static DEVICE getDevice();
  // The stored "JOYSTICK_MODE" (default 2) as a stick mode; a number outside 1..4 reads as 2, with a
  // warning. Every reader of the stored mode goes through this, so the statics never hold a value
  // that is no member (which leaves every stick mapping switch without a case).
  static JOYSTICK_MODE storedJoystickMode();
  // `mode` when it is 1..4, else MODE_2.
  static JOYSTICK_MODE joystickModeOrDefault(int mode);
  static bool checkIfGameSceneCameFromMenu(SCENES lastScene);
  static bool checkLastScene(SCENES lastScene);
  static std::string getObjectGoodName(const eng::GameObject& object);
  static std::string getObjectGoodName(std::string_view objectName);
  // A copy of the model at the world origin with unit scale and no rotation; null when the resource
  // does not exist.
  static eng::GameObject* instantiateAtZero(std::string_view resourcePath);
  // Takes the model by reference, so the caller must already hold an existing prefab. The overload
  // by path is the one that copes with a missing resource, and its result has to be checked for
  // null.
  static eng::GameObject* instantiateAtZero(const eng::Prefab& model);
  static eng::GameObject* instantiateAtZero(const eng::Prefab& model, eng::Transform& parent);
  static std::string SplitOnCaps(std::string_view text);
  // Publishes the change request on the message bus; the scene's listener does the rest.
  static void changeScene(SCENES toLoad);

  // ---- for the executable and for tests ----
  // What getDevice answers (MOBILE unless the executable says otherwise).
  static void setDevice(DEVICE device);
  // The source of the device's region, culture and language; the POSIX locale unless replaced.
  static void setDeviceLocale(std::shared_ptr<VXDeviceLocale> locale);
  // The returned reference carries no ownership. Fetch it at the point of use rather than keeping
  // it, since a later setDeviceLocale may release the object it refers to.
  static VXDeviceLocale& deviceLocale();
  // Every static field back to its default (tests).
  static void resetToDefaults();
};

using SCENES = VX_STATICS::SCENES;
using MISSION = VX_STATICS::MISSION;
using MENU_FAMILY = VX_STATICS::MENU_FAMILY;
using JOYSTICK_MODE = VX_STATICS::JOYSTICK_MODE;
using ManeuverType = VX_STATICS::ManeuverType;

// An explicit specialisation must be declared before the first use that would instantiate the
// primary template. Keeping the tables in the same header as the enums ensures that whoever can
// name the enum also sees its names.
template <>
struct eng::text::EnumNames<VX_STATICS::SCENES> {
  using E = VX_STATICS::SCENES;
  // The compiler deduces the array's length from the pairs and doesn't compare it with the enum,
  // so a new member without a new pair still builds and simply has no text. The pairs follow
  // declaration order, not numeric order (5000 comes before 100 and 200), so search them linearly.
  // The views point at string literals and stay valid for the whole run.
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::SCENE_MAP_1, std::string_view("SCENE_MAP_1")},
      std::pair{E::SCENE_MAP_2, std::string_view("SCENE_MAP_2")},
      std::pair{E::SCENE_MAP_3, std::string_view("SCENE_MAP_3")},
      std::pair{E::SCENE_MAP_4, std::string_view("SCENE_MAP_4")},
      std::pair{E::SCENE_MAP_1_DETAILS, std::string_view("SCENE_MAP_1_DETAILS")},
      std::pair{E::SCENE_MAP_2_DETAILS, std::string_view("SCENE_MAP_2_DETAILS")},
      std::pair{E::SCENE_MAP_3_DETAILS, std::string_view("SCENE_MAP_3_DETAILS")},
      std::pair{E::SCENE_MAP_4_DETAILS, std::string_view("SCENE_MAP_4_DETAILS")},
      std::pair{E::SCENE_MAP_TEST, std::string_view("SCENE_MAP_TEST")},
      std::pair{E::MENU_SCENE, std::string_view("MENU_SCENE")},
      std::pair{E::CUSTOMIZATION_SCENE, std::string_view("CUSTOMIZATION_SCENE")},
  };
};

template <>
struct eng::text::EnumNames<VX_STATICS::MISSION> {
  using E = VX_STATICS::MISSION;
  // Holds 43 pairs: none, free flight and tutorial, plus four series of ten. The text is the
  // member's full name with its prefix, so 2030 pairs with "VXMission_Stunt_3" and not with
  // "Stunt_3".
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::VXMission_FREE_FLIGHT, std::string_view("VXMission_FREE_FLIGHT")},
      std::pair{E::VXMission_Tutorial, std::string_view("VXMission_Tutorial")},
      std::pair{E::VXMission_Ballon_0, std::string_view("VXMission_Ballon_0")},
      std::pair{E::VXMission_Ballon_1, std::string_view("VXMission_Ballon_1")},
      std::pair{E::VXMission_Ballon_2, std::string_view("VXMission_Ballon_2")},
      std::pair{E::VXMission_Ballon_3, std::string_view("VXMission_Ballon_3")},
      std::pair{E::VXMission_Ballon_4, std::string_view("VXMission_Ballon_4")},
      std::pair{E::VXMission_Ballon_5, std::string_view("VXMission_Ballon_5")},
      std::pair{E::VXMission_Ballon_6, std::string_view("VXMission_Ballon_6")},
      std::pair{E::VXMission_Ballon_7, std::string_view("VXMission_Ballon_7")},
      std::pair{E::VXMission_Ballon_8, std::string_view("VXMission_Ballon_8")},
      std::pair{E::VXMission_Ballon_9, std::string_view("VXMission_Ballon_9")},
      std::pair{E::VXMission_Stunt_0, std::string_view("VXMission_Stunt_0")},
      std::pair{E::VXMission_Stunt_1, std::string_view("VXMission_Stunt_1")},
      std::pair{E::VXMission_Stunt_2, std::string_view("VXMission_Stunt_2")},
      std::pair{E::VXMission_Stunt_3, std::string_view("VXMission_Stunt_3")},
      std::pair{E::VXMission_Stunt_4, std::string_view("VXMission_Stunt_4")},
      std::pair{E::VXMission_Stunt_5, std::string_view("VXMission_Stunt_5")},
      std::pair{E::VXMission_Stunt_6, std::string_view("VXMission_Stunt_6")},
      std::pair{E::VXMission_Stunt_7, std::string_view("VXMission_Stunt_7")},
      std::pair{E::VXMission_Stunt_8, std::string_view("VXMission_Stunt_8")},
      std::pair{E::VXMission_Stunt_9, std::string_view("VXMission_Stunt_9")},
      std::pair{E::VXMission_Aerobatics_0, std::string_view("VXMission_Aerobatics_0")},
      std::pair{E::VXMission_Aerobatics_1, std::string_view("VXMission_Aerobatics_1")},
      std::pair{E::VXMission_Aerobatics_2, std::string_view("VXMission_Aerobatics_2")},
      std::pair{E::VXMission_Aerobatics_3, std::string_view("VXMission_Aerobatics_3")},
      std::pair{E::VXMission_Aerobatics_4, std::string_view("VXMission_Aerobatics_4")},
      std::pair{E::VXMission_Aerobatics_5, std::string_view("VXMission_Aerobatics_5")},
      std::pair{E::VXMission_Aerobatics_6, std::string_view("VXMission_Aerobatics_6")},
      std::pair{E::VXMission_Aerobatics_7, std::string_view("VXMission_Aerobatics_7")},
      std::pair{E::VXMission_Aerobatics_8, std::string_view("VXMission_Aerobatics_8")},
      std::pair{E::VXMission_Aerobatics_9, std::string_view("VXMission_Aerobatics_9")},
      std::pair{E::VXMission_RingChase_0, std::string_view("VXMission_RingChase_0")},
      std::pair{E::VXMission_RingChase_1, std::string_view("VXMission_RingChase_1")},
      std::pair{E::VXMission_RingChase_2, std::string_view("VXMission_RingChase_2")},
      std::pair{E::VXMission_RingChase_3, std::string_view("VXMission_RingChase_3")},
      std::pair{E::VXMission_RingChase_4, std::string_view("VXMission_RingChase_4")},
      std::pair{E::VXMission_RingChase_5, std::string_view("VXMission_RingChase_5")},
      std::pair{E::VXMission_RingChase_6, std::string_view("VXMission_RingChase_6")},
      std::pair{E::VXMission_RingChase_7, std::string_view("VXMission_RingChase_7")},
      std::pair{E::VXMission_RingChase_8, std::string_view("VXMission_RingChase_8")},
      std::pair{E::VXMission_RingChase_9, std::string_view("VXMission_RingChase_9")},
  };
};

// "NONE" occurs in several of these tables, so a text identifies a member only together with its
// enum type.
template <>
struct eng::text::EnumNames<VX_STATICS::MISSION_CATEGORY_TYPE> {
  using E = VX_STATICS::MISSION_CATEGORY_TYPE;
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::BALLONS, std::string_view("BALLONS")},
      std::pair{E::AEROBATICS, std::string_view("AEROBATICS")},
      std::pair{E::STUNT, std::string_view("STUNT")},
      std::pair{E::RING_CHASE, std::string_view("RING_CHASE")},
  };
};

template <>
struct eng::text::EnumNames<VX_STATICS::MISSION_TRIGGER> {
  using E = VX_STATICS::MISSION_TRIGGER;
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::BALLON, std::string_view("BALLON")},
      std::pair{E::AIRGATE_2X, std::string_view("AIRGATE_2X")},
      std::pair{E::ARC, std::string_view("ARC")},
  };
};

template <>
struct eng::text::EnumNames<VX_STATICS::MENU_FAMILY> {
  using E = VX_STATICS::MENU_FAMILY;
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::PACKAEROBATIC, std::string_view("PACKAEROBATIC")},
      std::pair{E::PACKTRAINER, std::string_view("PACKTRAINER")},
      std::pair{E::PACKEXCLUSIVE, std::string_view("PACKEXCLUSIVE")},
      std::pair{E::PACKSPECIAL, std::string_view("PACKSPECIAL")},
      std::pair{E::PACKGLIDER, std::string_view("PACKGLIDER")},
      std::pair{E::PACKWORLDWAR, std::string_view("PACKWORLDWAR")},
      std::pair{E::PACKMODERNFIGHTERS, std::string_view("PACKMODERNFIGHTERS")},
      std::pair{E::PACKCOMMERCIAL, std::string_view("PACKCOMMERCIAL")},
      std::pair{E::PACKFOAMIE, std::string_view("PACKFOAMIE")},
  };
};

// The text is the identifier with its underscores, for instance "WORLD_WAR_I"; a label meant for
// players needs its own conversion.
template <>
struct eng::text::EnumNames<VX_STATICS::AIRCRAFT_FAMILY> {
  using E = VX_STATICS::AIRCRAFT_FAMILY;
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::AEROBATIC, std::string_view("AEROBATIC")},
      std::pair{E::COMMERCIAL_AIRLINER, std::string_view("COMMERCIAL_AIRLINER")},
      std::pair{E::EXPERIMENTAL, std::string_view("EXPERIMENTAL")},
      std::pair{E::FLYING_WING, std::string_view("FLYING_WING")},
      std::pair{E::FOAMIE, std::string_view("FOAMIE")},
      std::pair{E::GLIDER, std::string_view("GLIDER")},
      std::pair{E::JET_FIGHTER, std::string_view("JET_FIGHTER")},
      std::pair{E::JET_MODERN, std::string_view("JET_MODERN")},
      std::pair{E::JET_SCALE, std::string_view("JET_SCALE")},
      std::pair{E::RC_BIPLANE, std::string_view("RC_BIPLANE")},
      std::pair{E::RC_EXCLUSIVE, std::string_view("RC_EXCLUSIVE")},
      std::pair{E::RC_ORIGINAL_DESIGN, std::string_view("RC_ORIGINAL_DESIGN")},
      std::pair{E::SCALE, std::string_view("SCALE")},
      std::pair{E::SEAPLANE, std::string_view("SEAPLANE")},
      std::pair{E::SPECIAL, std::string_view("SPECIAL")},
      std::pair{E::TRAINER, std::string_view("TRAINER")},
      std::pair{E::WORLD_WAR_I, std::string_view("WORLD_WAR_I")},
      std::pair{E::WORLD_WAR_II_BOMBERS, std::string_view("WORLD_WAR_II_BOMBERS")},
      std::pair{E::WORLD_WAR_II_FIGHTERS, std::string_view("WORLD_WAR_II_FIGHTERS")},
  };
};

template <>
struct eng::text::EnumNames<VX_STATICS::AIRCRAFT_PIVOTS> {
  using E = VX_STATICS::AIRCRAFT_PIVOTS;
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::GEAR_WING, std::string_view("GEAR_WING")},
      std::pair{E::GEAR_NOSE, std::string_view("GEAR_NOSE")},
      std::pair{E::GEAR_REAR, std::string_view("GEAR_REAR")},
      std::pair{E::FLOATERS, std::string_view("FLOATERS")},
      std::pair{E::PROPELLER, std::string_view("PROPELLER")},
      std::pair{E::PROPELLER_DISK, std::string_view("PROPELLER_DISK")},
      std::pair{E::AILERON_LEFT, std::string_view("AILERON_LEFT")},
      std::pair{E::AILERON_RIGHT, std::string_view("AILERON_RIGHT")},
      std::pair{E::ELEVATOR, std::string_view("ELEVATOR")},
      std::pair{E::RUDDER, std::string_view("RUDDER")},
      std::pair{E::WING_TIP_LEFT, std::string_view("WING_TIP_LEFT")},
      std::pair{E::WING_TIP_RIGHT, std::string_view("WING_TIP_RIGHT")},
  };
};

// The string repeats the identifier letter by letter, "AIRPLANE_ELETRIC" included. Data that names
// a type by text has to use that same spelling, and renaming a member means changing both sides.
template <>
struct eng::text::EnumNames<VX_STATICS::AIRCRAFT_TYPE> {
  using E = VX_STATICS::AIRCRAFT_TYPE;
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::AIRPLANE_PROP, std::string_view("AIRPLANE_PROP")},
      std::pair{E::AIRPLANE_ROCKET, std::string_view("AIRPLANE_ROCKET")},
      std::pair{E::AIRPLANE_ELETRIC, std::string_view("AIRPLANE_ELETRIC")},
      std::pair{E::AIRPLANE_GLIDER, std::string_view("AIRPLANE_GLIDER")},
      std::pair{E::HELICOPTER, std::string_view("HELICOPTER")},
  };
};

// There is no pair for 0 or for numbers above 4, so a mode cast from an unchecked integer has no
// name to look up.
template <>
struct eng::text::EnumNames<VX_STATICS::JOYSTICK_MODE> {
  using E = VX_STATICS::JOYSTICK_MODE;
  static constexpr std::array entries{
      std::pair{E::MODE_1, std::string_view("MODE_1")},
      std::pair{E::MODE_2, std::string_view("MODE_2")},
      std::pair{E::MODE_3, std::string_view("MODE_3")},
      std::pair{E::MODE_4, std::string_view("MODE_4")},
  };
};

template <>
struct eng::text::EnumNames<VX_STATICS::DEVICE> {
  using E = VX_STATICS::DEVICE;
  static constexpr std::array entries{
      std::pair{E::NONE, std::string_view("NONE")},
      std::pair{E::MOBILE, std::string_view("MOBILE")},
      std::pair{E::DESKTOP, std::string_view("DESKTOP")},
  };
};

template <>
struct eng::text::EnumNames<VX_STATICS::CalibrationType> {
  using E = VX_STATICS::CalibrationType;
  static constexpr std::array entries{
      std::pair{E::PITCH, std::string_view("PITCH")},
      std::pair{E::ROLL, std::string_view("ROLL")},
      std::pair{E::YAW, std::string_view("YAW")},
  };
};

// Mixed case, unlike the other tables: an exact comparison with "NONE" or "LOOP" finds nothing,
// while "None" and "Loop" match.
template <>
struct eng::text::EnumNames<VX_STATICS::ManeuverType> {
  using E = VX_STATICS::ManeuverType;
  static constexpr std::array entries{
      std::pair{E::None, std::string_view("None")},
      std::pair{E::Loop, std::string_view("Loop")},
      std::pair{E::LoopInverted, std::string_view("LoopInverted")},
      std::pair{E::RollLeft, std::string_view("RollLeft")},
      std::pair{E::RollRight, std::string_view("RollRight")},
      std::pair{E::HalfCubanEight, std::string_view("HalfCubanEight")},
      std::pair{E::CubanEight, std::string_view("CubanEight")},
      std::pair{E::Immelmann, std::string_view("Immelmann")},
  };
};
