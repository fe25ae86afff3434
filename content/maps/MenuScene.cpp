#include "content/maps/MenuScene.h"

#include <array>
#include <string>
#include <vector>

#include "content/maps/MapSounds.h"
#include "content/maps/MenuFlags.h"
#include "content/maps/MenuServices.h"
#include "content/session/ControllerConfigPanel.h"
#include "content/ui/UiBlocks.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/BlinkObject.h"
#include "game/menu/ClickAudio.h"
#include "game/menu/HideOnCreate.h"
#include "game/menu/VXInApps.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/VXToggle.h"
#include "game/menu/VXToggleGroup.h"
#include "game/menu/flow/AircraftPictures.h"
#include "game/menu/flow/ButtonShowAircraftScroll.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuFamilyButton.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/MissionCard.h"
#include "game/menu/flow/RotateAround.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/menu/flow/VXMenuCycleAirplanes.h"
#include "game/menu/flow/VXScreenshotAndVideo.h"
#include "game/menu/flow/VXUIMenuAircraftInfo.h"
#include "game/session/VXUIControllerConfig.h"
#include "game/session/VXUIMenuModeButton.h"
#include "game/shell/VXSceneManagementListener.h"
#include "game/shell/VX_STATICS.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;
using Family = VX_STATICS::MENU_FAMILY;
using Mission = VX_STATICS::MISSION;
using namespace ui;

// ---- look ----


// ---- layout, canvas units (1920 × 1080 on a 16:9 screen) ----
//
// Along the top edge a band of kHeaderHeight is left free for a row of small buttons. Left column:
// the collapsed family button over the aircraft card, whose place the aircraft list takes; the family
// list opens beside the column. Right: the aircraft info panel, and from the bottom up Play,
// Customize, Mode and the flag. Bottom: the mission button and the map toggles.

constexpr float kHeaderHeight = 120;
constexpr float kMargin = 30;
constexpr float kColumnWidth = 520;
constexpr float kColumnX = kMargin + kColumnWidth / 2;  // from the left edge
constexpr Vector2 kFamilyButtonSize{kColumnWidth, 90};
constexpr float kFamilyButtonY = -(kHeaderHeight + 10 + 45);  // from the top edge
constexpr Vector2 kCardSize{kColumnWidth, 150};
constexpr float kCardTop = kHeaderHeight + 110;  // from the top edge
constexpr float kListsBottom = 150;              // from the bottom edge: above the mission button
constexpr float kFamilyListX = kColumnX + kColumnWidth + 20;
constexpr float kFamilyRowHeight = 70;
constexpr float kAircraftRowHeight = 130;
constexpr float kRowSpacing = 8;
constexpr Vector2 kInfoSize{520, 350};
constexpr Vector2 kInfoPosition{560, -(kHeaderHeight + 10 + 175)};  // from the top centre
constexpr Vector2 kSideButtonSize{300, 80};
constexpr float kSideButtonX = -230;  // from the right edge
constexpr Vector2 kPlaySize{380, 120};
constexpr Vector2 kMissionButtonSize{kColumnWidth, 90};
constexpr Vector2 kMapToggleSize{190, 70};
constexpr float kMapToggleSpacing = 10;
constexpr float kMapRowX = 55;  // from the bottom centre: between the mission button and Play
constexpr Vector2 kMissionCardSize{1500, 64};

// ---- the preview stand (world units) ----

constexpr eng::Vector3 kStandPosition{0, 0, 0};
// Above the stand and 9 units back along z; buildStand turns the camera toward the stand from
// here.
constexpr eng::Vector3 kCameraPosition{0, 2.2f, -9};
// Field of view in degrees over the model's wingspan in world units (before the preview's scale).
const eng::AnimationCurve& wingspanToFieldOfView() {
  // Each key begins with the wingspan and its angle: 8 units give 42 degrees and 20 units give 60.
  // The curve is built on the first call and shared after that.
  static const eng::AnimationCurve curve({{2, 30, 0, 2}, {8, 42, 2, 2}, {20, 60, 1, 1}, {40, 75, 0, 0}});
  return curve;
}

// ---- missions: free flight first, then ten of each kind ----

struct MissionKind {
  const char* title;
  // Id of the kind's mission number 1; buildMissions derives the other nine from it.
  Mission first;
  // Scene name of the map the kind is flown on. The card's location text is looked up from it too.
  const char* airfield;
};

constexpr std::array kMissionKinds{
    MissionKind{"Balloon Pop", Mission::VXMission_Ballon_0, "SCENE_MAP_1"},
    MissionKind{"Stunt", Mission::VXMission_Stunt_0, "SCENE_MAP_2"},
    MissionKind{"Aerobatics", Mission::VXMission_Aerobatics_0, "SCENE_MAP_3"},
    MissionKind{"Ring Chase", Mission::VXMission_RingChase_0, "SCENE_MAP_4"},
};

// Toggle order from left to right. buildMaps computes its row width and offsets for exactly four
// entries, so a change in the count must be made there too.
constexpr std::array kMaps{"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4"};

// The aircraft card's decorative lines, drawn per button.
const std::vector<std::string> kTitles{"SPAN CLASS", "POWER", "BUILD", "HANDLING"};
const std::vector<std::string> kDescriptions{"Sport scale", "Ready to fly", "Balsa and film", "Smooth"};
const std::vector<std::string> kHeaders1{"RC MODEL", "FLYING FIELD", "HANGAR"};
const std::vector<std::string> kHeaders2{"Pick and fly", "Clear prop!", "Check the wind"};

// The aircraft whose picture stands for its family on the family buttons.
const char* representative(Family family) {
  switch (family) {
    case Family::PACKAEROBATIC: return "extra300redbull";
    case Family::PACKTRAINER: return "ailerontrainner";
    case Family::PACKEXCLUSIVE: return "pipercub";
    case Family::PACKSPECIAL: return "pittss2b";
    case Family::PACKGLIDER: return "easyglider";
    case Family::PACKWORLDWAR: return "spitfire";
    case Family::PACKMODERNFIGHTERS: return "f22";
    case Family::PACKCOMMERCIAL: return "concorde";
    case Family::PACKFOAMIE: return "flatana";
    default: return "";
  }
}

// ---- building blocks ----

// Makes `view` a vertical scroll list of the menu's rows; returns its content.
eng::RectTransform& scrollContent(eng::RectTransform& view) {
  return scrollList(view, kRowSpacing, kPanel, eng::TextAnchor::UpperCenter);
}

// A scroll list from `top` below the canvas's top edge to kListsBottom above its bottom edge, `width`
// wide with its centre `x` from the left edge, so it fits screens of any height.
eng::RectTransform& scrollList(eng::RectTransform& parent, const std::string& name, float x, float width, float top) {
  eng::RectTransform& view = parent.addChild(name);
  view.setAnchors({0, 0}, {0, 1});
  view.setOffsetMin({x - width / 2, kListsBottom});
  view.setOffsetMax({x + width / 2, -top});
  return scrollContent(view);
}

eng::RectTransform& row(eng::RectTransform& list, const std::string& name, float width, float height) {
  eng::RectTransform& rt = list.addChild(name);
  rt.setSizeDelta({width, height});
  return rt;
}

// The aircraft card's display, for a card `width` × `height`: the picture on the left; beside it, top
// to bottom, the two headers, the two name lines, and a title with its description beside the barcode.
// Shared by the list buttons and the collapsed card.
template <class Display>
void aircraftDisplay(eng::RectTransform& rt, Display& d, float height) {
  constexpr Vector2 kPicture{180, 120};
  constexpr float kLeft = 10 + kPicture.x + 12;  // the text column's left edge
  constexpr float kColumn = kColumnWidth - kLeft - 10;
  const float gap = (height - 130) / 5;  // spare height, shared between the rows
  auto at = [&](const std::string& name, float x, float width, float y, float h) -> eng::RectTransform& {
    return place(rt, name, {width, h}, {kLeft + x + width / 2, y}, {0, 0.5f});
  };
  d.background = &image(stretch(rt, "Background"), kButton);
  d.aircraftImage = &image(place(rt, "Picture", kPicture, {10 + kPicture.x / 2, 0}, {0, 0.5f}), Color::white());
  d.aircraftImage->setPreserveAspect(true);
  d.header1 = &label(at("Header1", 0, 140, 50 + 2 * gap, 20), "", 15, kAccent, eng::TextAnchor::MiddleLeft);
  d.header2 = &label(at("Header2", 145, kColumn - 145, 50 + 2 * gap, 20), "", 15, kDim, eng::TextAnchor::MiddleRight);
  d.aircraftMainLabel = &label(at("Main", 0, kColumn, 20 + gap, 36), "", 28, kText, eng::TextAnchor::MiddleLeft);
  d.aircraftSecondLabel = &label(at("Second", 0, kColumn, -14 - gap, 30), "", 23, kDim, eng::TextAnchor::MiddleLeft);
  d.titles.push_back(&label(at("Title", 0, 105, -45 - 2 * gap, 20), "", 15, kAccent, eng::TextAnchor::MiddleLeft));
  d.descriptions.push_back(
      &label(at("Description", 110, 135, -45 - 2 * gap, 20), "", 15, kDim, eng::TextAnchor::MiddleLeft));
  d.barcode = &image(at("Barcode", kColumn - 56, 56, -45 - 2 * gap, 16), kDim);
}

struct Menu {
  eng::RectTransform* canvas = nullptr;
  MenuScrollsController* controller = nullptr;
  SpawnModelOnMenu* spawn = nullptr;
  VXMenuButtonPlay* play = nullptr;
  AircraftPictures* pictures = nullptr;
};

void buildStand(eng::Scene& scene, Menu& menu) {
  eng::GameObject& stand = scene.createRoot("AircraftStand");
  stand.transform().setPosition(kStandPosition);
  menu.spawn = &stand.addComponent<SpawnModelOnMenu>();
  menu.spawn->wingSpanMultiplier = wingspanToFieldOfView();

  eng::GameObject& sun = scene.createRoot("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<eng::Light>().type = eng::LightType::Directional;

  eng::GameObject& cameraObject = scene.createRoot("MenuCamera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition(kCameraPosition);
  cameraObject.transform().lookAt(stand.transform());
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  camera.clearFlags = eng::CameraClearFlags::Skybox;
  // The aircraft being photographed for the buttons is no part of the view.
  camera.cullingMask &= ~(1u << AircraftPictureStudio::kPictureLayer);
  menu.spawn->menuCamera = camera;
  cameraObject.addComponent<RotateAround>().target = stand;

  AircraftPictures& pictures = scene.createRoot("AircraftPictures").addComponent<AircraftPictures>();
  pictures.studio.background = Color(kButton.r, kButton.g, kButton.b, 0);
  menu.pictures = &pictures;
}

// The controller's first child is the whole menu UI, which the capture tool hides.
void buildCanvas(eng::Scene& scene, Menu& menu) {
  menu.controller = &scene.createRoot("MenuScrollsController").addComponent<MenuScrollsController>();
  menu.controller->spawnModelOnMenu = menu.spawn;
  eng::GameObject& root = menu.controller->gameObject().addChild("MenuCanvas");
  menu.canvas = &root.useTransform<eng::RectTransform>();
  root.addComponent<eng::Canvas>();
  auto& scaler = root.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1920, 1080});
  // The whole 1920 × 1080 layout stays in view on every shape: a 4:3 tablet gets room above and below,
  // a wide phone room at the sides, and the bottom row never runs into itself.
  scaler.setScreenMatchMode(eng::CanvasScaler::ScreenMatchMode::Expand);
  // First child: drawn under every other element and over the preview.
  eng::Image& fade = image(stretch(*menu.canvas, "Fade"), Color::black());
  menu.spawn->fadeImage = fade;
}

void buildPlay(Menu& menu) {
  eng::RectTransform& rt = place(*menu.canvas, "MenuButtonPlay", kPlaySize, {kSideButtonX, 100}, {1, 0});
  menu.play = &rt.gameObject().addComponent<VXMenuButtonPlay>();
  eng::RectTransform& face = stretch(rt, "ButtonPlay");
  eng::Button& b = button(face, kAccent);
  menu.play->myButton = b;
  label(place(face, "Play", {200, 60}, {0, 26}), "PLAY", 44, Color::black());
  // A marker that blinks beside the word while the button is shown.
  eng::Text& arrow = label(place(face, "PlayArrow", {40, 60}, {-130, 26}), "\xE2\x96\xB6", 30, Color::black());
  face.gameObject().addComponent<BlinkObject>().target = arrow.gameObject();
  eng::Text& name = label(place(face, "AircraftName", {360, 46}, {0, -30}), "", 19, Color::black());
  menu.play->inAppName = name;
  menu.spawn->aircraftNameOnPlayButton = name;
  onClick(b, *menu.play, [](VXMenuButtonPlay& p) { p.OnButtonPressed(); });
}

void buildFamilies(Menu& menu) {
  MenuScrollsController& c = *menu.controller;
  eng::RectTransform& collapsed =
      place(*menu.canvas, "FamilyShowScrollButton", kFamilyButtonSize, {kColumnX, kFamilyButtonY}, {0, 1});
  eng::Button& open = button(collapsed);
  c.familyShowScrollButton = collapsed.gameObject();
  eng::Image& chosen = image(place(collapsed, "Picture", {120, 80}, {70, 0}, {0, 0.5f}), Color::white());
  chosen.setPreserveAspect(true);
  c.familyShowScrollButtonImage = chosen;
  menu.pictures->watch(chosen);
  c.familyShowScrollButtonText = &label(place(collapsed, "Name", {360, 60}, {-200, 0}, {1, 0.5f}), "", 34);
  onClick(open, c, [](MenuScrollsController& m) { m.FamilyShowScrollButtonPressed(); });

  constexpr float kListWidth = kColumnWidth;
  eng::RectTransform& list = scrollList(*menu.canvas, "FamilyScroll", kFamilyListX, kListWidth, kCardTop);
  c.familyScrollContent = list.parent() ? &list.parent()->gameObject() : nullptr;
  for (Family family : eng::text::enumValues<Family>()) {
    if (family == Family::NONE) continue;
    eng::RectTransform& rt = row(list, "Family", kListWidth, kFamilyRowHeight);
    eng::Button& b = button(rt);
    auto& item = rt.gameObject().addComponent<VXMenuButtonItem>();
    item.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_OTHER;
    item.myMenuButtons.emplace_back(&rt.gameObject().addComponent<VXMenuButton>());
    eng::RectTransform& mark = stretch(rt, "Selected");
    image(mark, Color(kAccent.r, kAccent.g, kAccent.b, 0.25f));
    item.InAppSelectedImage = mark.gameObject();
    auto& fb = rt.gameObject().addComponent<MenuFamilyButton>();
    eng::Image& picture = image(place(rt, "Picture", {90, 60}, {55, 0}, {0, 0.5f}), Color::white());
    picture.setPreserveAspect(true);
    fb.familyImage = picture;
    menu.pictures->watch(picture);
    fb.textFamily = &label(place(rt, "Name", {380, 50}, {-210, 0}, {1, 0.5f}), "", 32);
    fb.FillButton(family, menu.pictures->spriteFor(representative(family)), c);
    onClick(b, fb, [](MenuFamilyButton& f) {
      if (auto* i = f.getComponent<VXMenuButtonItem>()) i->selected(true);
      f.OnButtonClick();
    });
    c.familyButtons.emplace_back(fb);
  }
}

void buildAircraft(Menu& menu) {
  MenuScrollsController& c = *menu.controller;
  eng::RectTransform& collapsed =
      place(*menu.canvas, "AircraftShowScrollButton", kCardSize, {kColumnX, -(kCardTop + kCardSize.y / 2)}, {0, 1});
  eng::Button& open = button(collapsed);
  c.aircraftShowScrollButton = collapsed.gameObject();
  auto& card = collapsed.gameObject().addComponent<ButtonShowAircraftScroll>();
  aircraftDisplay(collapsed, card, kCardSize.y);
  menu.pictures->watch(*card.aircraftImage);
  c.buttonShowAircraftScroll = card;
  onClick(open, c, [](MenuScrollsController& m) { m.AircraftShowScrollButtonPressed(); });

  eng::RectTransform& list = scrollList(*menu.canvas, "AircraftScroll", kColumnX, kColumnWidth, kCardTop);
  c.aircraftScrollContent = list.parent() ? &list.parent()->gameObject() : nullptr;
  for (const auto& record : VXInApps::INAPPS()) {
    eng::RectTransform& rt = row(list, record->bundle, kColumnWidth, kAircraftRowHeight);
    eng::Button& b = button(rt);
    auto& item = rt.gameObject().addComponent<VXMenuButtonItem>();
    item.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_MAIN;
    item.myMenuButtons.emplace_back(menu.play);
    auto& ab = rt.gameObject().addComponent<MenuAircraftButton>();
    aircraftDisplay(rt, ab, kAircraftRowHeight);
    menu.pictures->watch(*ab.aircraftImage);
    ab.titlesText = kTitles;
    ab.descriptionsText = kDescriptions;
    ab.headers1 = kHeaders1;
    ab.headers2 = kHeaders2;
    ab.FillButton(record->title, record->bundle, record->family(), menu.spawn, c,
                  menu.pictures->spriteFor(record->bundle));
    onClick(b, ab, [](MenuAircraftButton& a) { a.OnButtonClick(); });
    c.aircraftButtons.emplace_back(ab);
  }
  // The list opens collapsed; the family click filters it.
  c.familyScrollContent->setActive(false);
  c.aircraftScrollContent->setActive(false);
}

void buildInfoPanel(Menu& menu) {
  eng::RectTransform& panel = place(*menu.canvas, "PainelInfo", kInfoSize, kInfoPosition, {0.5f, 1});
  image(panel, kPanel);
  auto& info = panel.gameObject().addComponent<VXUIMenuAircraftInfo>();
  info.painelInfo = panel;
  // The name may take two lines; the five facts one each.
  info.textAircraftName =
      &label(place(panel, "Name", {480, 76}, {0, -56}, {0.5f, 1}), "", 30, kAccent, eng::TextAnchor::MiddleLeft);
  const std::array<eng::Ref<eng::Text>*, 5> facts{&info.textAircraftWingspan, &info.textAircraftLength,
                                                  &info.textAircraftSmoke, &info.textAircraftGear,
                                                  &info.textAircraftFlap};
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const float y = -124 - 46 * static_cast<float>(i);
    *facts[i] = &label(place(panel, "Info", {480, 44}, {0, y}, {0.5f, 1}), "", 24, kText, eng::TextAnchor::MiddleLeft);
  }
}

MissionCard& missionCard(eng::RectTransform& list, Menu& menu, Mission id, const std::string& title,
                         const std::string& airfield) {
  eng::RectTransform& rt = list.addChild(eng::text::enumName(id));
  rt.setSizeDelta(kMissionCardSize);
  auto& card = rt.gameObject().addComponent<MissionCard>();
  card.scrollsController = *menu.controller;
  card.missionID = id;
  card.airfield = airfield;
  card.button = button(rt);
  card.missionName = &label(place(rt, "Name", {600, 50}, {-330, 0}), title, 28, kText, eng::TextAnchor::MiddleLeft);
  card.locationAirfield = &label(place(rt, "Location", {400, 50}, {300, 0}), "", 24, kDim);
  card.locationAirfield->setText(MenuScrollsController::MapCountry(airfield));
  eng::RectTransform& locked = place(rt, "Locked", {40, 40}, {-720, 0});
  image(locked, kDim);
  card.locked = locked.gameObject();
  eng::RectTransform& level = place(rt, "Level", {40, 40}, {-680, 0});
  image(level, kAccent);
  card.level = level.gameObject();
  eng::RectTransform& connection = place(rt, "LevelConnection", {8, 20}, {-680, 36});
  image(connection, kAccent);
  card.levelConnection = connection.gameObject();
  eng::RectTransform& completed = place(rt, "MissionCompleted", {40, 40}, {700, 0});
  image(completed, Color(0.3f, 0.85f, 0.4f, 1));
  card.missionCompleted = completed.gameObject();
  onClick(*card.button, card, [](MissionCard& m) {
    m.OnMissionClicked();
    if (MenuScrollsController* c = m.scrollsController.get())
      if (eng::GameObject* group = c->missionGroup.get()) group->setActive(false);
  });
  menu.controller->missionCards.emplace_back(card);
  return card;
}

MissionCard& buildMissions(Menu& menu) {
  MenuScrollsController& c = *menu.controller;
  eng::RectTransform& opener =
      place(*menu.canvas, "ButtonMissions", kMissionButtonSize, {kColumnX, kMargin + kMissionButtonSize.y / 2}, {0, 0});
  eng::Button& open = button(opener);
  c.missionName = &label(place(opener, "MissionName", {480, 44}, {0, 14}), "", 30);
  c.mapName = &label(place(opener, "MapName", {480, 30}, {0, -24}), "", 20, kDim);

  eng::RectTransform& panel = stretch(*menu.canvas, "MissionGroup");
  image(panel, Color(0, 0, 0, 0.75f), true);
  c.missionGroup = panel.gameObject();
  onClick(open, panel.gameObject(), [](eng::GameObject& g) { g.setActive(true); });
  eng::RectTransform& list = scrollContent(place(panel, "Missions", {kMissionCardSize.x + 40, 760}, {0, 50}));

  MissionCard& freeFlight = missionCard(list, menu, Mission::VXMission_FREE_FLIGHT, "Free Flight", "SCENE_MAP_1");
  for (const MissionKind& kind : kMissionKinds)
    for (int i = 0; i < 10; ++i)
      missionCard(list, menu, static_cast<Mission>(static_cast<int>(kind.first) + 10 * i),
                  std::string(kind.title) + " " + std::to_string(i + 1), kind.airfield);
  eng::RectTransform& close = place(panel, "ButtonClose", {260, 76}, {0, 60}, {0.5f, 0});
  onClick(button(close), panel.gameObject(), [](eng::GameObject& g) { g.setActive(false); });
  label(stretch(close, "Label"), "Close", 30);
  return freeFlight;
}

void buildMaps(Menu& menu, MissionCard& freeFlight) {
  MenuScrollsController& c = *menu.controller;
  const float width = 4 * kMapToggleSize.x + 3 * kMapToggleSpacing;
  eng::RectTransform& row =
      place(*menu.canvas, "Airfields", {width, kMapToggleSize.y}, {kMapRowX, 45 + kMapToggleSize.y / 2}, {0.5f, 0});
  auto& group = row.gameObject().addComponent<VXToggleGroup>();
  for (std::size_t i = 0; i < kMaps.size(); ++i) {
    const std::string name = kMaps[i];
    const float x = (static_cast<float>(i) - 1.5f) * (kMapToggleSize.x + kMapToggleSpacing);
    eng::RectTransform& rt = place(row, name, kMapToggleSize, {x, 0});
    auto& toggle = rt.gameObject().addComponent<VXToggle>();
    toggle.checkBox = &image(rt, toggle.normalColor, true);
    toggle.group = group;
    label(stretch(rt, "Label"), MenuScrollsController::MapCountry(name), 20);
    auto& trigger = rt.gameObject().addComponent<eng::EventTrigger>();
    eng::Event<eng::PointerEventData&>& click = trigger.addEntry(eng::EventTriggerType::PointerClick);
    click.add([ref = eng::Ref<MenuScrollsController>(c), name](eng::PointerEventData&) {
      if (MenuScrollsController* m = ref.get()) m->OnMapSelected(name);
    });
    // The free-flight card follows every map choice.
    click.add([ref = eng::Ref<MissionCard>(freeFlight)](eng::PointerEventData&) {
      if (MissionCard* card = ref.get()) card->UpdateMissionLocation();
    });
    c.airfields.emplace_back(toggle);
  }
}

void buildSideButtons(Menu& menu) {
  MenuScrollsController& c = *menu.controller;
  eng::RectTransform& custom = place(*menu.canvas, "ButtonCustomization", kSideButtonSize, {kSideButtonX, 230}, {1, 0});
  onClick(button(custom), c, [](MenuScrollsController& m) { m.LoadCustomizationScene(); });
  label(stretch(custom, "Label"), "Customize", 30);

  eng::RectTransform& mode = place(*menu.canvas, "ButtonMode", kSideButtonSize, {kSideButtonX, 330}, {1, 0});
  eng::Button& modeButton = button(mode);
  auto& modeComponent = mode.gameObject().addComponent<VXUIMenuModeButton>();
  modeComponent.labelMode = &label(stretch(mode, "Label"), "MODE", 30);

  buildFlagPicker(*menu.canvas, kSideButtonSize, {kSideButtonX, 430});

  // The panel the mode button opens, over everything else; built shown, it hides itself on creation.
  eng::GameObject& panel = menu.canvas->gameObject().transform().adoptChild(buildControllerConfigPanel());
  panel.addComponent<HideOnCreate>();
  auto* config = panel.getComponent<VXUIControllerConfig>();
  modeComponent.painelModes = config;
  onClick(modeButton, modeComponent, [](VXUIMenuModeButton& m) { m.onButtonModeClick(); });
  for (eng::Button* b : panel.getComponentsInChildren<eng::Button>(true))
    if (b->gameObject().name() == kControllerConfigCloseButton)
      onClick(*b, modeComponent, [](VXUIMenuModeButton& m) { m.onClosePainelModeButtonClick(); });
}

// Every button and toggle of the menu clicks.
void buildClickSound(eng::Scene& scene) {
  eng::GameObject& object = scene.createRoot("ClickAudio");
  eng::AudioSource& click = object.addComponent<eng::AudioSource>();
  click.setSpatialBlend(0);
  click.setPlayOnAwake(false);
  click.setClip(eng::resources().load<eng::AudioClip>(kUISelectSound));
  object.addComponent<ClickAudio>().click = click;
}

void buildMenuScene(eng::Scene& scene) {
  scene.createRoot("VXSceneManagementListener").addComponent<VXSceneManagementListener>();
  Menu menu;
  buildStand(scene, menu);
  buildCanvas(scene, menu);
  buildInfoPanel(menu);
  buildPlay(menu);
  buildFamilies(menu);
  buildAircraft(menu);
  MissionCard& freeFlight = buildMissions(menu);
  buildMaps(menu, freeFlight);
  buildSideButtons(menu);
  buildMenuServices(*menu.canvas);
  // Last, so the mission panel covers the rest of the menu while it is open.
  menu.controller->missionGroup->transform().setAsLastSibling();
  menu.controller->missionGroup->setActive(false);
  buildClickSound(scene);
}

}  // namespace

// Registers the builder function under the scene's name; no object is created at this point.
void registerMenuScene(eng::Engine& engine) { engine.sceneRegistry().add(kMenuScene, &buildMenuScene); }

eng::EventToken placeCaptureToolInMenu(eng::Engine& engine) {
  return engine.scenes().sceneLoaded.add([](eng::Scene& scene, eng::LoadSceneMode) {
    if (scene.name() != kMenuScene) return;
    eng::GameObject& tool = scene.createRoot("VXMenuCycleAirplanes");
    tool.addComponent<VXMenuCycleAirplanes>();
    tool.addComponent<VXScreenshotAndVideo>();
    // The tool starts once the menu has restored the remembered aircraft, so that its own first
    // aircraft is the one on the stand: counted from the menu's first frame, when the restore is
    // scheduled, not from the load, which may be a long frame earlier.
    auto* controller = eng::findObjectOfType<MenuScrollsController>();
    if (!controller) return;
    tool.setActive(false);
    controller->invoke("StartCaptureTool", 0, [c = eng::Ref(controller), ref = eng::Ref(&tool)] {
      if (!c) return;
      c->invoke("StartCaptureTool", 2 * MenuScrollsController::kRestoreDelay, [ref] {
        if (ref) ref->setActive(true);
      });
    });
  });
}

}  // namespace content
