/*
 * Turns a compiled-in list of aircraft rows into shared, read-only records and finds them by key.
 * kRows is plain constant data; the first INAPPS() call has buildTable() make one record per row,
 * in row order, and keeps them in a static vector. The dictionary is a second way into the same
 * records: CreateInAppDictionary() maps keys to raw pointers and GetInApp() answers from that map.
 * INAPPS() suits walking the whole catalogue, GetInApp() finding one aircraft; both lead to the
 * same objects.
 */
#include "game/menu/VXInApps.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// One line of the table as bare pointers to string literals, which lets kRows be constexpr. Rows
// are filled by position and the three fields share one type, so a swapped key and title would
// still compile. For example, {"a380", "Airbus A380", "packcommercial"} becomes a record with
// bundle "a380", title "Airbus A380" and includeOn holding the single entry "packcommercial".
struct Row {
  // Must be unique and must equal the name of the menu item's object: VXMenuButtonItem looks its
  // record up by that name, so a key renamed here alone makes the item show its not-found title.
  const char* key;
  // For display; no lookup here reads it, so rewording it leaves stored choices intact.
  const char* title;
  // Has to spell a VX_STATICS::MENU_FAMILY member, since VXInAppPurchase::family() parses it. A
  // misspelt value raises no error here: the record is still built and found by key, but its
  // family() is NONE.
  const char* family;
};

// clang-format off
constexpr Row kRows[] = {
      {"a10gws", "Fairchild A-10 Thunderbolt II", "packmodernfighters"},
      {"a380", "Airbus A380", "packcommercial"},
      {"a6intruder", "Grumman A-6 Intruder", "packmodernfighters"},
      {"a6zero", "Mitsubishi A6M Zero", "packworldwar"},
      {"a7corsair", "Vought A-7 Corsair II", "packmodernfighters"},
      {"agriduckduster", "Agri Duck Crop Duster", "packspecial"},
      {"ailerontrainner", "Aileron Trainer", "packtrainer"},
      {"alleycat", "Wild Cat Foamie", "packfoamie"},
      {"ascentparkglider", "Ascent Park Glider", "packglider"},
      {"avistar", "Great Planes Avistar", "packtrainer"},
      {"b25", "North American B-25 Mitchell", "packworldwar"},
      {"b26marauder", "Martin B-26 Marauder", "packworldwar"},
      {"b52stratofortress", "Boeing B-52 Stratofortress", "packmodernfighters"},
      {"bd5j", "Bede BD-5J Microjet", "packspecial"},
      {"beech99", "Beechcraft Model 99", "packcommercial"},
      {"beginair", "BeginAir Trainer", "packtrainer"},
      {"bellancac27", "Bellanca C-27 Aircruiser", "packworldwar"},
      {"bellx5", "Bell X-5", "packmodernfighters"},
      {"beluga", "Airbus A300-600ST Beluga", "packcommercial"},
      {"bigstick", "Big Stick 40", "packtrainer"},
      {"boeing7478i", "Boeing 747-8 Intercontinental", "packcommercial"},
      {"c130", "Lockheed C-130 Hercules", "packmodernfighters"},
      {"canadianharvard", "Canadian Car Harvard Mk 4", "packaerobatic"},
      {"cap232", "Mudry CAP 232", "packaerobatic"},
      {"cessna", "Cessna 182 Skylane", "packtrainer"},
      {"chesterjeep", "Chester Jeep Racer", "packspecial"},
      {"concorde", "Aérospatiale Concorde", "packcommercial"},
      {"corsairnew", "Vought F4U Corsair", "packworldwar"},
      {"dh88comet", "de Havilland DH.88 Comet", "packaerobatic"},
      {"dhc1chipmunk", "de Havilland DHC-1 Chipmunk", "packworldwar"},
      {"dhc2beaver", "de Havilland DHC-2 Beaver", "packexclusive"},
      {"dhc2beaver25e", "DHC-2 Beaver 25e", "packexclusive"},
      {"dhc2turbobeaverelectric", "DHC-2 Turbo Beaver Electric", "packexclusive"},
      {"douglasc47army", "Douglas C-47 Skytrain", "packworldwar"},
      {"douglasc47dakota", "Douglas C-47 Dakota", "packworldwar"},
      {"douglasdc3easternairlines", "Douglas DC-3", "packcommercial"},
      {"dr107", "Rihn DR-107 One Design", "packaerobatic"},
      {"dronemq9reaper", "General Atomics MQ-9 Reaper", "packmodernfighters"},
      {"dynaflite", "Dynaflite Bird of Time", "packglider"},
      {"easyglider", "Multiplex EasyGlider", "packglider"},
      {"easystar", "Multiplex EasyStar", "packglider"},
      {"edge540pirtek", "Ridi 540 VE Rev", "packaerobatic"},
      {"edge540redbull", "Zivko Edge 540 Racer", "packaerobatic"},
      {"eflitep47", "E-flite P-47 Thunderbolt", "packworldwar"},
      {"estarter", "E-Starter Trainer", "packtrainer"},
      {"extra300redbull", "Extra EA-300L", "packaerobatic"},
      {"f100", "N. American F-100 Super Sabre", "packmodernfighters"},
      {"f104", "Lockheed F-104 Starfighter", "packmodernfighters"},
      {"f117", "Lockheed F-117 Nighthawk", "packmodernfighters"},
      {"f14", "Grumman F-14 Tomcat", "packmodernfighters"},
      {"f15", "McDonnell Douglas F-15 Eagle", "packmodernfighters"},
      {"f20tigershark", "Northrop F-20 Tigershark", "packmodernfighters"},
      {"f22", "Lockheed Martin F-22 Raptor", "packmodernfighters"},
      {"f86sabre", "North American F-86 Sabre", "packmodernfighters"},
      {"fkstickver6", "FK Stick Ver. 6", "packtrainer"},
      {"flatana", "Flatana 3D Profile", "packfoamie"},
      {"flitetest", "Elite Glider 1G", "packtrainer"},
      {"flitetests", "Elite Glider 2G", "packtrainer"},
      {"flyzone", "Flyzone Sport Trainer", "packtrainer"},
      {"fokkerdr1", "Fokker Dr.I Triplane", "packworldwar"},
      {"forceone", "Force One 3D", "packfoamie"},
      {"formosa7", "F-Amorosa Foamie", "packspecial"},
      {"geebeearmy", "GeeBee Army Profile", "packfoamie"},
      {"geebeeedge", "GeeBee Edge Profile", "packfoamie"},
      {"geebeeextra", "GeeBee Extra Profile", "packfoamie"},
      {"geebeer2", "Granville Gee Bee R-2", "packspecial"},
      {"grummanskyrocket", "Grumman XF5F Skyrocket", "packworldwar"},
      {"harrier", "Hawker Siddeley Harrier", "packmodernfighters"},
      {"henschelhs132electric", "Hs 132 Eletric", "packworldwar"},
      {"henschelhs132jet", "Hs 132 Jet", "packworldwar"},
      {"hu16b", "Grumman HU-16B Albatross", "packexclusive"},
      {"hurricane", "Hawker Hurricane Mk I", "packworldwar"},
      {"hzsupercub", "HobbyZone Super Cub", "packtrainer"},
      {"jf17thunder", "PAC JF-17 Thunder", "packmodernfighters"},
      {"kaos", "Kaos 60 Pattern", "packspecial"},
      {"katanagiant", "Giant Scale Katana", "packaerobatic"},
      {"katanas50", "Katana S 50 3D", "packaerobatic"},
      {"knifeloopyak3d", "Knife Loop Yak 3D", "packfoamie"},
      {"lockheedxfv1", "Lockheed XFV-1 Salmon", "packspecial"},
      {"longeze", "Rutan Long-EZ", "packspecial"},
      {"lottsawatts", "Lottsa Watts Sport", "packspecial"},
      {"manta", "M-Fast Foamie", "packfoamie"},
      {"mccap580", "CAP 580 Aerobatic", "packaerobatic"},
      {"mig15", "Mikoyan-Gurevich MiG-15", "packmodernfighters"},
      {"minidelta", "Mini Yeld Jet", "packfoamie"},
      {"mistral", "Mistral Sailplane", "packglider"},
      {"mudduck", "Duck Crop", "packfoamie"},
      {"neoplanes56inchyak54", "NeoPlanes 56in Yak-54", "packaerobatic"},
      {"p38j", "Lockheed P-38J Lightning", "packworldwar"},
      {"p40f", "Curtiss P-40F Warhawk", "packworldwar"},
      {"p51", "P-51 Mustang", "packworldwar"},
      {"p51mustang", "P-51 North American", "packworldwar"},
      {"pacub", "Piper PA-18 Super Cub", "packexclusive"},
      {"pacubwithfloats", "Piper PA-18 on Floats", "packexclusive"},
      {"pipercub", "Piper J-3 Cub", "packexclusive"},
      {"pittss2b", "Pitts S-2B Special", "packspecial"},
      {"planarf", "Planeur 2m ARF", "packglider"},
      {"plane300s", "Extra 300S", "packaerobatic"},
      {"plane701f", "Zenith CH 701 STOL", "packexclusive"},
      {"plane701f2", "Zenith CH 701 Floats", "packexclusive"},
      {"predator", "General Atomics MQ-1 Predator", "packmodernfighters"},
      {"profileultimate", "Ultimate Profile Bipe", "packfoamie"},
      {"prstick", "PR Stick Foamie", "packfoamie"},
      {"quorvanesmx2", "MX2 Award", "packaerobatic"},
      {"redarrows", "BAE Hawk Red Arrows", "packspecial"},
      {"reflection", "Reflection 3D Foamie", "packfoamie"},
      {"reflectionred", "Reflection 3D Red", "packfoamie"},
      {"ryansta", "Ryan ST-A", "packspecial"},
      {"seafuryfb11", "Hawker Sea Fury FB.11", "packworldwar"},
      {"shockflyeredge", "Shockflyer Edge 540", "packfoamie"},
      {"skysurferflaps", "Sky Surfer with Flaps", "packtrainer"},
      {"spacescooter", "Space Scooter", "packspecial"},
      {"spaceshuttle", "Rockwell Space Shuttle", "packspecial"},
      {"spiritofstlouis", "Skyvane Airplane - St. Louis", "packexclusive"},
      {"spitfire", "Supermarine Spitfire", "packworldwar"},
      {"stearman5cyl", "Stearman PT-17 5-Cyl", "packexclusive"},
      {"su26", "Sukhoi SU-26 a", "packaerobatic"},
      {"su26black", "Sukhoi Su-26M Black", "packaerobatic"},
      {"su31", "Sukhoi Su-31", "packaerobatic"},
      {"su31matador", "Sukhoi SU-31 Killer", "packaerobatic"},
      {"su37terminator", "Sukhoi Su-37 Terminator", "packmodernfighters"},
      {"sukhois37berkut", "Sukhoi Su-47 Berkut", "packmodernfighters"},
      {"supwithpup", "Sopwith Pup", "packworldwar"},
      {"thawk", "T-Hawk Trainer", "packtrainer"},
      {"twinjet", "Multiplex TwinJet", "packfoamie"},
      {"twinstarii", "Multiplex TwinStar II", "packexclusive"},
      {"twinstickwithsmoke", "Twin Stick with Smoke", "packtrainer"},
      {"twist3d40", "Twist 3D 40", "packspecial"},
      {"u32pitts3d", "U-32 Pitts 3D", "packspecial"},
      {"ulmestrasu26", "U SU-26", "packaerobatic"},
      {"vj101", "EWR VJ 101", "packmodernfighters"},
      {"votec351", "V-Tek 351", "packaerobatic"},
      {"waterflyer", "WaterFlyer Seaplane", "packfoamie"},
      {"x35b", "Lockheed Martin X-35B", "packmodernfighters"},
      {"xf5upancake", "Vought XF5U Flying Pancake", "packspecial"},
      {"xwing", "Movie Wing X", "packspecial"},
      {"yak54", "Yakovlev Yak-54", "packaerobatic"},
      {"yak54lightning", "Yak-54 Lightning", "packaerobatic"},
      {"yak55", "Yakovlev Yak-55", "packaerobatic"},
      {"yak55electic", "Yak 55 Electric", "packfoamie"},
      {"ywing", "Movie Wing Y", "packspecial"},
      {"zagiflag", "Zagi Wing Flag", "packglider"},
      {"zagiflames", "Zagi Wing Flames", "packglider"},
      {"zero", "M-Zero", "packworldwar"},
};
// clang-format on

std::vector<std::shared_ptr<const VXInAppPurchase>> buildTable() {
  std::vector<std::shared_ptr<const VXInAppPurchase>> table;
  // The final size is known, so the vector isn't regrown while rows are added.
  table.reserve(std::size(kRows));
  // Records are made const, so users of the table can't change a key, title or family list through
  // it. The braces around r.family build a vector of exactly one string.
  for (const Row& r : kRows)
    table.push_back(std::make_shared<const VXInAppPurchase>(r.key, r.title, std::vector<std::string>{r.family}));
  return table;
}

}  // namespace

// Returns a function-local static, so building waits for the first caller and later calls get the
// same vector. This also fixes the lifetime others rely on: the vector is const once built, so a
// raw pointer from record.get() stays valid as long as the table exists, which the dictionary and
// VXMenuButton::lastInappSelected count on.
const std::vector<std::shared_ptr<const VXInAppPurchase>>& VXInApps::INAPPS() {
  static const std::vector<std::shared_ptr<const VXInAppPurchase>> table = buildTable();
  return table;
}

// Builds the lookup map on the first call and returns at once afterwards, so GetInApp() can call
// it each time for the cost of a null check. That check takes no lock, unlike the initialisation
// of the static in INAPPS(), which the language guards, so calls must stay on one thread.
void VXInApps::CreateInAppDictionary() {
  if (InAppsDictionary) return;
  // std::less<> lets find() take a std::string_view as it is, with no temporary std::string. The
  // map owns copies of the keys but not the records, which belong to the table.
  InAppsDictionary = std::make_unique<std::map<std::string, const VXInAppPurchase*, std::less<>>>();
  // emplace() doesn't overwrite, so if a key stood in two rows the earlier would win: GetInApp()
  // would return the first record, and the second would be reachable only by walking INAPPS(). The
  // error is logged and filling goes on with the remaining rows.
  for (const auto& record : INAPPS())
    if (!InAppsDictionary->emplace(record->bundle, record.get()).second)
      eng::log::error("[VXInApps|CreateInAppDictionary] the key " + record->bundle + " is in the table twice");
}

// Gives a borrowed pointer that the caller must not delete. "cessna" finds the record titled
// "Cessna 182 Skylane", while "Cessna" and "cess" give null. Null is an ordinary answer to check
// for: VXMenuButtonItem shows its not-found title on it.
const VXInAppPurchase* VXInApps::GetInApp(std::string_view key) {
  // Has to come before the find() below, because the map pointer is null until the first call.
  CreateInAppDictionary();
  if (key.empty()) return nullptr;
  const auto it = InAppsDictionary->find(key);
  return it == InAppsDictionary->end() ? nullptr : it->second;
}
