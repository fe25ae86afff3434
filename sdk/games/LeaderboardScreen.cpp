/*
 * Builds a full-screen overlay once and then reuses it: show() finds the existing screen through
 * the reference held by GamesService, or creates and builds it, then fills in the texts and makes
 * it visible. The rows are made in advance, so showing another board only changes texts and
 * switches rows on or off. Closing hides the overlay and keeps its objects for the next show().
 */
#include "sdk/games/LeaderboardScreen.h"

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/games/GamesService.h"

namespace sdk::games {
namespace {

// Reference pixels (1920 × 1080), as the app's canvases.
constexpr eng::Vector2 kReference{1920, 1080};
constexpr eng::Vector2 kPanelSize{1000, 760};
constexpr float kHeaderHeight = 110;
constexpr float kLineHeight = 56;
constexpr eng::Vector2 kCloseSize{240, 80};

constexpr eng::Color kBackdrop{0, 0, 0, 0.7f};
constexpr eng::Color kPanel{0.11f, 0.14f, 0.2f, 1};
constexpr eng::Color kHeader{0.2f, 0.45f, 0.85f, 1};
constexpr eng::Color kLine{0.16f, 0.2f, 0.27f, 1};
constexpr eng::Color kClose{0.3f, 0.35f, 0.45f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

constexpr const char* kServiceName = "Stand-in games service";

// Offsets are measured from the anchors with y pointing up, so a box hung from the top edge has
// negative offsets: the header's run from -110 to 0.
eng::RectTransform& box(eng::RectTransform& parent, const char* name, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                        eng::Vector2 offsetMin, eng::Vector2 offsetMax) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors(anchorMin, anchorMax);
  rt.setOffsetMin(offsetMin);
  rt.setOffsetMax(offsetMax);
  return rt;
}

// `hit` decides whether the image takes pointer input. The backdrop and the close button do; the
// decorative fills don't.
void fill(eng::RectTransform& rt, const eng::Color& colour, bool hit) {
  eng::Image& image = rt.gameObject().addComponent<eng::Image>();
  image.setColor(colour);
  image.setRaycastTarget(hit);
}

// Rich text is off so that markup characters in a player's name or board id appear as typed.
eng::Text& words(eng::RectTransform& rt, float size, eng::TextAnchor alignment) {
  eng::Text& t = rt.gameObject().addComponent<eng::Text>();
  t.setFontSize(size);
  t.setColor(kWhite);
  t.setAlignment(alignment);
  t.setSupportRichText(false);
  t.setRaycastTarget(false);
  return t;
}

}  // namespace

// Each step may come up empty: no engine, no service yet, or no screen object. Asking this way
// creates neither the service nor the screen.
LeaderboardScreen* LeaderboardScreen::existing() {
  eng::Engine* engine = eng::Engine::tryCurrent();
  GamesService* service = engine ? engine->system<GamesService>() : nullptr;
  eng::GameObject* root = service ? service->screen.get() : nullptr;
  return root ? root->getComponent<LeaderboardScreen>() : nullptr;
}

LeaderboardScreen& LeaderboardScreen::show(const std::string& heading, const std::vector<std::string>& lines) {
  LeaderboardScreen* screen = existing();
  if (!screen) {
    eng::GameObject& root = eng::GameObject::create(kObjectName);
    eng::dontDestroyOnLoad(root);
    screen = &root.addComponent<LeaderboardScreen>();
    screen->build();
    // Stored on the service so that existing() finds this screen next time; without it, every
    // show() would build another one.
    GamesService::instance().screen = root;
  }
  if (eng::Text* t = screen->heading_.get()) t->setText(heading);
  // Runs over the rows, not the lines, so lines beyond the last row are ignored and leftover rows
  // are cleared. With three lines, rows 0 to 2 show and the other five are hidden.
  for (std::size_t i = 0; i < screen->lines_.size(); ++i) {
    eng::Text* t = screen->lines_[i].get();
    if (!t) continue;
    const bool used = i < lines.size();
    t->setText(used ? lines[i] : std::string());
    // The text's parent is its "Entry" row; switching that off hides the coloured bar along with
    // the text. This relies on build() placing the text directly under the row.
    t->gameObject().transform().parent()->gameObject().setActive(used);
  }
  if (eng::GameObject* panel = screen->panel_.get()) panel->setActive(true);
  return *screen;
}

// Meant to run once per screen, before the first texts are set: it appends to lines_, and a second
// call would add a second set of objects.
void LeaderboardScreen::build() {
  eng::GameObject& root = gameObject();
  eng::RectTransform& area = root.useTransform<eng::RectTransform>();
  eng::Canvas& canvas = root.addComponent<eng::Canvas>();
  canvas.setRenderMode(eng::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas.setSortingOrder(kSortingOrder);
  auto& scaler = root.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution(kReference);
  scaler.setMatchWidthOrHeight(0.5f);

  eng::RectTransform& backdrop = box(area, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  fill(backdrop, kBackdrop, true);
  // This is the backdrop, not the smaller "Panel" inside it, so switching it off removes the
  // dimming and the content together.
  panel_ = backdrop.gameObject();
  eng::RectTransform& panel = backdrop.addChild("Panel");
  panel.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  panel.setSizeDelta(kPanelSize);
  fill(panel, kPanel, false);
  eng::RectTransform& header = box(panel, "Header", {0, 1}, {1, 1}, {0, -kHeaderHeight}, {0, 0});
  fill(header, kHeader, false);
  words(box(header, "Service", {0, 0.5f}, {1, 1}, {30, 0}, {-30, -8}), 26, eng::TextAnchor::MiddleLeft)
      .setText(kServiceName);
  heading_ = &words(box(header, "Heading", {0, 0}, {1, 0.5f}, {30, 8}, {-30, 0}), 36, eng::TextAnchor::MiddleLeft);
  for (std::size_t i = 0; i < kMaxLines; ++i) {
    // Distance from the panel's top edge. The first row starts at 130 and each next one 62 lower,
    // so the eighth spans 564 to 620. The close button begins at 656 (760 - 24 - 80), which leaves
    // 36; more rows or taller ones need a larger panel.
    const float top = kHeaderHeight + 20 + static_cast<float>(i) * (kLineHeight + 6);
    eng::RectTransform& row = box(panel, "Entry", {0, 1}, {1, 1}, {30, -top - kLineHeight}, {-30, -top});
    fill(row, kLine, false);
    lines_.emplace_back(&words(box(row, "Text", {0, 0}, {1, 1}, {20, 0}, {-20, 0}), 30, eng::TextAnchor::MiddleLeft));
  }
  eng::RectTransform& close = panel.addChild(kCloseButton);
  close.setAnchors({0.5f, 0}, {0.5f, 0});
  close.setPivot({0.5f, 0});
  close.setSizeDelta(kCloseSize);
  close.setAnchoredPosition({0, 24});
  fill(close, kClose, true);
  words(box(close, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), 32, eng::TextAnchor::MiddleCenter).setText("Close");
  // Holds a Ref instead of a plain `this`, so a click that comes after the screen is gone does
  // nothing.
  close.gameObject().addComponent<eng::Button>().onClick.add([ref = eng::Ref<LeaderboardScreen>(this)] {
    if (LeaderboardScreen* screen = ref.get()) screen->close();
  });
}

bool LeaderboardScreen::shown() const {
  const eng::GameObject* panel = panel_.get();
  return panel && panel->activeSelf();
}

void LeaderboardScreen::close() {
  if (eng::GameObject* panel = panel_.get()) panel->setActive(false);
}

// Hidden rows are left out by checking the whole parent chain, since it is the row that gets
// switched off, not the text object itself. A closed screen gives an empty list, without even the
// heading.
std::vector<std::string> LeaderboardScreen::shownText() const {
  std::vector<std::string> text;
  if (!shown()) return text;
  if (const eng::Text* t = heading_.get()) text.push_back(t->text());
  for (const auto& ref : lines_)
    if (const eng::Text* t = ref.get(); t && t->gameObject().activeInHierarchy()) text.push_back(t->text());
  return text;
}

}  // namespace sdk::games
