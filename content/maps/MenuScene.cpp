#include "content/maps/MenuScene.h"

#include <array>
#include <string>
#include <vector>

#include "content/maps/MenuServices.h"
#include "content/session/ControllerConfigPanel.h"
#include "content/ui/UiBlocks.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/VXInApps.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/VXToggle.h"
#include "game/menu/VXToggleGroup.h"
#include "game/menu/flow/ButtonShowAircraftScroll.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuFamilyButton.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/MissionCard.h"
#include "game/menu/flow/RotateAround.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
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

// ---- look ----

constexpr Color kPanel{0.09f, 0.13f, 0.18f, 0.92f};
constexpr Color kButton{0.2f, 0.27f, 0.35f, 1};
constexpr Color kAccent{0.95f, 0.7f, 0.2f, 1};
constexpr Color kText{1, 1, 1, 1};
constexpr Color kDim{0.75f, 0.8f, 0.85f, 1};

// ---- layout, reference pixels (1920 × 1080) ----

constexpr Vector2 kListSize{520, 760};
constexpr Vector2 kListPosition{290, -520};  // from the top-left corner
constexpr Vector2 kCollapsedSize{520, 150};
constexpr float kFamilyRowHeight = 96;
constexpr float kAircraftRowHeight = 130;
constexpr float kRowSpacing = 8;
constexpr Vector2 kPlaySize{380, 120};
constexpr Vector2 kMapToggleSize{200, 70};
constexpr Vector2 kMissionCardSize{1500, 64};

// ---- the preview stand (world units) ----

constexpr eng::Vector3 kStandPosition{0, 0, 0};
constexpr eng::Vector3 kCameraPosition{0, 2.2f, -9};
// Field of view in degrees over the model's wingspan in world units (before the preview's scale).
const eng::AnimationCurve& wingspanToFieldOfView() {
  static const eng::AnimationCurve curve({{2, 30, 0, 2}, {8, 42, 2, 2}, {20, 60, 1, 1}, {40, 75, 0, 0}});
  return curve;
}

// ---- missions: free flight first, then ten of each kind ----

struct MissionKind {
  const char* title;
  Mission first;
  const char* airfield;
};

constexpr std::array kMissionKinds{
    MissionKind{"Balloon Pop", Mission::VXMission_Ballon_0, "SCENE_MAP_1"},
    MissionKind{"Stunt", Mission::VXMission_Stunt_0, "SCENE_MAP_2"},
    MissionKind{"Aerobatics", Mission::VXMission_Aerobatics_0, "SCENE_MAP_3"},
    MissionKind{"Ring Chase", Mission::VXMission_RingChase_0, "SCENE_MAP_4"},
};

constexpr std::array kMaps{"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4"};

// The aircraft card's decorative lines, drawn per button.
const std::vector<std::string> kTitles{"SPAN CLASS", "POWER", "BUILD", "HANDLING"};
const std::vector<std::string> kDescriptions{"Sport scale", "Ready to fly", "Balsa and film", "Smooth"};
const std::vector<std::string> kHeaders1{"RC MODEL", "FLYING FIELD", "HANGAR"};
const std::vector<std::string> kHeaders2{"Pick and fly", "Clear prop!", "Check the wind"};

// ---- building blocks ----

eng::RectTransform& place(eng::RectTransform& parent, const std::string& name, Vector2 size, Vector2 position,
                          Vector2 anchor = {0.5f, 0.5f}) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors(anchor, anchor);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(position);
  return rt;
}

using content::ui::image;
using content::ui::stretch;

eng::Text& label(eng::RectTransform& rt, const std::string& text, float size, const Color& color = kText,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
  eng::Text& t = rt.gameObject().addComponent<eng::Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(alignment);
  t.setSupportRichText(true);
  t.setRaycastTarget(false);
  return t;
}

eng::Button& button(eng::RectTransform& rt, const Color& color = kButton) {
  image(rt, color, true);
  return rt.gameObject().addComponent<eng::Button>();
}

template <class T, class F>
void onClick(eng::Button& b, T& target, F call) {
  b.onClick.add([ref = eng::Ref<T>(target), call] {
    if (T* t = ref.get()) call(*t);
  });
}

// A vertical scroll list; returns its content, which lays out and sizes itself by its children.
eng::RectTransform& scrollList(eng::RectTransform& parent, const std::string& name) {
  eng::RectTransform& view = place(parent, name, kListSize, kListPosition, {0, 1});
  image(view, kPanel, true);
  view.gameObject().addComponent<eng::RectMask2D>();
  eng::RectTransform& content = view.addChild("Content");
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  auto& layout = content.gameObject().addComponent<eng::VerticalLayoutGroup>();
  layout.setSpacing(kRowSpacing);
  layout.setChildForceExpandHeight(false);
  layout.setChildControlHeight(false);
  content.gameObject().addComponent<eng::ContentSizeFitter>().setVerticalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  auto& scroll = view.gameObject().addComponent<eng::ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  return content;
}

eng::RectTransform& row(eng::RectTransform& list, const std::string& name, float height) {
  eng::RectTransform& rt = list.addChild(name);
  rt.setSizeDelta({kListSize.x, height});
  return rt;
}

// The aircraft card's display: picture, two name lines, one decorative line, two headers. Shared by
// the list buttons and the collapsed card.
template <class Display>
void aircraftDisplay(eng::RectTransform& rt, Display& d) {
  d.background = &image(stretch(rt, "Background"), kButton);
  d.aircraftImage = &image(place(rt, "Picture", {150, 100}, {90, 0}, {0, 0.5f}), Color::white());
  d.aircraftMainLabel =
      &label(place(rt, "Main", {320, 40}, {-20, 24}, {1, 0.5f}), "", 30, kText, eng::TextAnchor::MiddleLeft);
  d.aircraftSecondLabel =
      &label(place(rt, "Second", {320, 36}, {-20, -14}, {1, 0.5f}), "", 26, kDim, eng::TextAnchor::MiddleLeft);
  d.titles.push_back(&label(place(rt, "Title", {200, 24}, {-130, -48}, {1, 0.5f}), "", 16, kAccent));
  d.descriptions.push_back(&label(place(rt, "Description", {200, 24}, {-20, -48}, {1, 0.5f}), "", 16, kDim));
  d.header1 = &label(place(rt, "Header1", {200, 20}, {110, 50}, {0, 0.5f}), "", 14, kAccent);
  d.header2 = &label(place(rt, "Header2", {200, 20}, {330, 50}, {0, 0.5f}), "", 14, kDim);
  d.barcode = &image(place(rt, "Barcode", {60, 20}, {-40, 50}, {1, 0.5f}), kDim);
}

struct Menu {
  eng::RectTransform* canvas = nullptr;
  MenuScrollsController* controller = nullptr;
  SpawnModelOnMenu* spawn = nullptr;
  VXMenuButtonPlay* play = nullptr;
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
  menu.spawn->menuCamera = camera;
  cameraObject.addComponent<RotateAround>().target = stand;
}

void buildCanvas(eng::Scene& scene, Menu& menu) {
  eng::GameObject& root = scene.createRoot("MenuCanvas");
  menu.canvas = &root.useTransform<eng::RectTransform>();
  root.addComponent<eng::Canvas>();
  auto& scaler = root.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1920, 1080});
  scaler.setMatchWidthOrHeight(0.5f);
  // First child: drawn under every other element and over the preview.
  eng::Image& fade = image(stretch(*menu.canvas, "Fade"), Color::black());
  menu.spawn->fadeImage = fade;
  menu.controller = &scene.createRoot("MenuScrollsController").addComponent<MenuScrollsController>();
  menu.controller->spawnModelOnMenu = menu.spawn;
}

void buildPlay(Menu& menu) {
  eng::RectTransform& rt = place(*menu.canvas, "MenuButtonPlay", kPlaySize, {-230, 100}, {1, 0});
  menu.play = &rt.gameObject().addComponent<VXMenuButtonPlay>();
  eng::RectTransform& face = stretch(rt, "ButtonPlay");
  eng::Button& b = button(face, kAccent);
  menu.play->myButton = b;
  label(place(face, "Play", {300, 50}, {0, 18}), "PLAY", 44, Color::black());
  eng::Text& name = label(place(face, "AircraftName", {360, 36}, {0, -30}), "", 24, Color::black());
  menu.play->inAppName = name;
  menu.spawn->aircraftNameOnPlayButton = name;
  onClick(b, *menu.play, [](VXMenuButtonPlay& p) { p.OnButtonPressed(); });
}

void buildFamilies(Menu& menu) {
  MenuScrollsController& c = *menu.controller;
  eng::RectTransform& collapsed =
      place(*menu.canvas, "FamilyShowScrollButton", {kCollapsedSize.x, 90}, {290, -90}, {0, 1});
  eng::Button& open = button(collapsed);
  c.familyShowScrollButton = collapsed.gameObject();
  c.familyShowScrollButtonImage = &image(place(collapsed, "Picture", {80, 80}, {50, 0}, {0, 0.5f}), Color::white());
  c.familyShowScrollButtonText = &label(place(collapsed, "Name", {380, 60}, {-210, 0}, {1, 0.5f}), "", 34);
  onClick(open, c, [](MenuScrollsController& m) { m.FamilyShowScrollButtonPressed(); });

  eng::RectTransform& list = scrollList(*menu.canvas, "FamilyScroll");
  c.familyScrollContent = list.parent() ? &list.parent()->gameObject() : nullptr;
  for (Family family : eng::text::enumValues<Family>()) {
    if (family == Family::NONE) continue;
    eng::RectTransform& rt = row(list, "Family", kFamilyRowHeight);
    eng::Button& b = button(rt);
    auto& item = rt.gameObject().addComponent<VXMenuButtonItem>();
    item.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_OTHER;
    item.myMenuButtons.emplace_back(&rt.gameObject().addComponent<VXMenuButton>());
    eng::RectTransform& mark = stretch(rt, "Selected");
    image(mark, Color(kAccent.r, kAccent.g, kAccent.b, 0.25f));
    item.InAppSelectedImage = mark.gameObject();
    auto& fb = rt.gameObject().addComponent<MenuFamilyButton>();
    fb.familyImage = &image(place(rt, "Picture", {80, 80}, {50, 0}, {0, 0.5f}), Color::white());
    fb.textFamily = &label(place(rt, "Name", {380, 60}, {-210, 0}, {1, 0.5f}), "", 34);
    fb.FillButton(family, nullptr, c);
    onClick(b, fb, [](MenuFamilyButton& f) {
      if (auto* i = f.getComponent<VXMenuButtonItem>()) i->selected(true);
      f.OnButtonClick();
    });
    c.familyButtons.emplace_back(fb);
  }
}

void buildAircraft(Menu& menu) {
  MenuScrollsController& c = *menu.controller;
  eng::RectTransform& collapsed = place(*menu.canvas, "AircraftShowScrollButton", kCollapsedSize, {290, -220}, {0, 1});
  eng::Button& open = button(collapsed);
  c.aircraftShowScrollButton = collapsed.gameObject();
  auto& card = collapsed.gameObject().addComponent<ButtonShowAircraftScroll>();
  aircraftDisplay(collapsed, card);
  c.buttonShowAircraftScroll = card;
  onClick(open, c, [](MenuScrollsController& m) { m.AircraftShowScrollButtonPressed(); });

  eng::RectTransform& list = scrollList(*menu.canvas, "AircraftScroll");
  c.aircraftScrollContent = list.parent() ? &list.parent()->gameObject() : nullptr;
  for (const auto& record : VXInApps::INAPPS()) {
    eng::RectTransform& rt = row(list, record->bundle, kAircraftRowHeight);
    eng::Button& b = button(rt);
    auto& item = rt.gameObject().addComponent<VXMenuButtonItem>();
    item.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_MAIN;
    item.myMenuButtons.emplace_back(menu.play);
    auto& ab = rt.gameObject().addComponent<MenuAircraftButton>();
    aircraftDisplay(rt, ab);
    ab.titlesText = kTitles;
    ab.descriptionsText = kDescriptions;
    ab.headers1 = kHeaders1;
    ab.headers2 = kHeaders2;
    ab.FillButton(record->title, record->bundle, record->family(), menu.spawn, c, nullptr);
    onClick(b, ab, [](MenuAircraftButton& a) { a.OnButtonClick(); });
    c.aircraftButtons.emplace_back(ab);
  }
  // The list opens collapsed; the family click filters it.
  c.familyScrollContent->setActive(false);
  c.aircraftScrollContent->setActive(false);
}

void buildInfoPanel(Menu& menu) {
  eng::RectTransform& panel = place(*menu.canvas, "PainelInfo", {520, 330}, {-290, -200}, {1, 1});
  image(panel, kPanel);
  auto& info = panel.gameObject().addComponent<VXUIMenuAircraftInfo>();
  info.painelInfo = panel;
  const std::array<eng::Ref<eng::Text>*, 6> slots{&info.textAircraftName,   &info.textAircraftWingspan,
                                                  &info.textAircraftLength, &info.textAircraftSmoke,
                                                  &info.textAircraftGear,   &info.textAircraftFlap};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const float y = -40 - 50 * static_cast<float>(i);
    *slots[i] = &label(place(panel, "Info", {480, 44}, {0, y}, {0.5f, 1}), "", i == 0 ? 32 : 24,
                       i == 0 ? kAccent : kText, eng::TextAnchor::MiddleLeft);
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
  card.missionName = &label(place(rt, "Name", {600, 50}, {-420, 0}), title, 28, kText, eng::TextAnchor::MiddleLeft);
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
  eng::RectTransform& opener = place(*menu.canvas, "ButtonMissions", {520, 90}, {290, 80}, {0, 0});
  eng::Button& open = button(opener);
  c.missionName = &label(place(opener, "MissionName", {480, 50}, {0, 10}), "", 30);
  c.mapName = &label(place(opener, "MapName", {480, 30}, {0, -26}), "", 20, kDim);

  eng::RectTransform& panel = stretch(*menu.canvas, "MissionGroup");
  image(panel, Color(0, 0, 0, 0.75f), true);
  c.missionGroup = panel.gameObject();
  onClick(open, panel.gameObject(), [](eng::GameObject& g) { g.setActive(true); });
  eng::RectTransform& list = scrollList(panel, "Missions");
  auto* view = dynamic_cast<eng::RectTransform*>(list.parent());
  view->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  view->setSizeDelta({kMissionCardSize.x + 40, 900});
  view->setAnchoredPosition({0, 0});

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
  eng::RectTransform& row =
      place(*menu.canvas, "Airfields", {4 * (kMapToggleSize.x + 10), kMapToggleSize.y}, {0, 80}, {0.5f, 0});
  auto& group = row.gameObject().addComponent<VXToggleGroup>();
  for (std::size_t i = 0; i < kMaps.size(); ++i) {
    const std::string name = kMaps[i];
    const float x = (static_cast<float>(i) - 1.5f) * (kMapToggleSize.x + 10);
    eng::RectTransform& rt = place(row, name, kMapToggleSize, {x, 0});
    auto& toggle = rt.gameObject().addComponent<VXToggle>();
    toggle.checkBox = &image(rt, toggle.normalColor, true);
    toggle.group = group;
    label(stretch(rt, "Label"), MenuScrollsController::MapCountry(name), 22);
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
  eng::RectTransform& custom = place(*menu.canvas, "ButtonCustomization", {300, 80}, {-230, 260}, {1, 0});
  onClick(button(custom), c, [](MenuScrollsController& m) { m.LoadCustomizationScene(); });
  label(stretch(custom, "Label"), "Customize", 30);

  // The transmitter-mode button and the panel it opens, over everything else.
  eng::RectTransform& mode = place(*menu.canvas, "ButtonMode", {300, 80}, {-230, 360}, {1, 0});
  eng::Button& modeButton = button(mode);
  auto& modeComponent = mode.gameObject().addComponent<VXUIMenuModeButton>();
  modeComponent.labelMode = &label(stretch(mode, "Label"), "MODE", 30);
  eng::GameObject& panel = menu.canvas->gameObject().transform().adoptChild(buildControllerConfigPanel());
  panel.setActive(false);
  auto* config = panel.getComponent<VXUIControllerConfig>();
  modeComponent.painelModes = config;
  onClick(modeButton, modeComponent, [](VXUIMenuModeButton& m) { m.onButtonModeClick(); });
  for (eng::Button* b : panel.getComponentsInChildren<eng::Button>(true))
    if (b->gameObject().name() == kControllerConfigCloseButton)
      onClick(*b, modeComponent, [](VXUIMenuModeButton& m) { m.onClosePainelModeButtonClick(); });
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
}

}  // namespace

void registerMenuScene(eng::Engine& engine) { engine.sceneRegistry().add(kMenuScene, &buildMenuScene); }

}  // namespace content
