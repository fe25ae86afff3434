#include "content/maps/MenuServices.h"

#include <array>
#include <string>

#include "content/ui/UiBlocks.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/VXMenuButtonSocial.h"
#include "game/services/VXOpenLinks.h"
#include "game/services/VXSocialButton.h"
#include "game/shell/VXToolsButtonEvents.h"

namespace content {
namespace {

using content::ui::image;
using content::ui::stretch;
using eng::Color;
using eng::Vector2;

constexpr Color kCard{0.09f, 0.13f, 0.18f, 0.92f};
constexpr Color kLink{0.2f, 0.27f, 0.35f, 1};
constexpr Color kText{1, 1, 1, 1};
constexpr Color kDim{0.75f, 0.8f, 0.85f, 1};
constexpr Color kAccent{0.95f, 0.7f, 0.2f, 1};

// Reference units (1920 × 1080). The strip hangs from the top edge, centred: two rows of
// kStripSize.x, the widgets above the links.
constexpr Vector2 kStripSize{680, 104};
constexpr float kStripTop = 10;  // from the top edge
// Left of the centre, so the strip sits between the family column and the aircraft's info panel.
constexpr float kStripShift = -50;
constexpr float kGap = 8;
constexpr Vector2 kWidgetSize{(kStripSize.x - kGap) / 2, 56};
constexpr Vector2 kLinkSize{(kStripSize.x - 3 * kGap) / 4, kStripSize.y - kWidgetSize.y - kGap};
constexpr float kAvatarSide = 44;

eng::RectTransform& cell(eng::RectTransform& parent, const char* name, Vector2 size, Vector2 topLeft) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors({0, 1}, {0, 1});
  rt.setPivot({0, 1});
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(topLeft);
  return rt;
}

eng::Text& label(eng::RectTransform& rt, const std::string& text, float size, const Color& color,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, bool richText = false) {
  eng::Text& t = rt.gameObject().addComponent<eng::Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(alignment);
  t.setSupportRichText(richText);
  t.setRaycastTarget(false);
  return t;
}

// A text line inside `rt` from `left` to its right edge, `top` below its top edge.
eng::Text& line(eng::RectTransform& rt, const char* name, float left, float top, float height, float size,
                const Color& color, bool richText = false) {
  eng::RectTransform& area = rt.addChild(name);
  area.setAnchors({0, 1}, {1, 1});
  area.setPivot({0, 1});
  area.setOffsetMin({left, -top - height});
  area.setOffsetMax({-10, -top});
  return label(area, "", size, color, eng::TextAnchor::MiddleLeft, richText);
}

template <class T, class F>
void onClick(eng::Button& b, T& target, F call) {
  b.onClick.add([ref = eng::Ref<T>(target), call] {
    if (T* t = ref.get()) call(*t);
  });
}

void buildPlayerCard(eng::RectTransform& strip) {
  eng::RectTransform& rt = cell(strip, kMenuPlayerCard, kWidgetSize, {0, 0});
  image(rt, kCard, true);
  auto& card = rt.gameObject().addComponent<VXMenuButtonSocial>();
  eng::RectTransform& avatar = rt.addChild("Avatar");
  avatar.setAnchors({0, 0.5f}, {0, 0.5f});
  avatar.setPivot({0, 0.5f});
  avatar.setSizeDelta({kAvatarSide, kAvatarSide});
  avatar.setAnchoredPosition({8, 0});
  card.userAvatar = &avatar.gameObject().addComponent<eng::RawImage>();
  const float left = kAvatarSide + 16;
  card.userName = &line(rt, "UserName", left, 2, 30, 22, kText);
  card.userScore = &line(rt, "UserScore", left, 30, 24, 16, kAccent);
  onClick(rt.gameObject().addComponent<eng::Button>(), card, [](VXMenuButtonSocial& c) { c.ShowLeaderboard(); });
}

void buildLeaderboards(eng::RectTransform& strip) {
  eng::RectTransform& rt = cell(strip, kMenuLeaderboards, kWidgetSize, {kWidgetSize.x + kGap, 0});
  image(rt, kCard, true);
  auto& board = rt.gameObject().addComponent<VXSocialButton>();
  line(rt, "Title", 16, 2, 30, 22, kText).setText("Leaderboards");
  board.userScore = &line(rt, "UserScore", 16, 30, 24, 16, kAccent, true);
  // The rank shares the title's line, right-aligned.
  eng::Text& rank = line(rt, "UserRank", 16, 2, 30, 16, kDim, true);
  rank.setAlignment(eng::TextAnchor::MiddleRight);
  board.userRank = &rank;
  onClick(rt.gameObject().addComponent<eng::Button>(), board, [](VXSocialButton& b) { b.ShowLeaderboard(); });
}

void buildLinks(eng::RectTransform& strip) {
  auto& hooks = strip.gameObject().addComponent<VXToolsButtonEvents>();
  auto& links = strip.gameObject().addComponent<VXOpenLinks>();
  struct Link {
    const char* name;
    const char* text;
    void (*press)(VXToolsButtonEvents&, VXOpenLinks&);
  };
  const std::array<Link, 4> all{{
      {kMenuRateApp, "Rate", [](VXToolsButtonEvents& h, VXOpenLinks&) { h.ShowRateApp(); }},
      {kMenuSupportMail, "Support", [](VXToolsButtonEvents& h, VXOpenLinks&) { h.ShowEmailFeedback(); }},
      {kMenuPrivacyPolicy, "Privacy", [](VXToolsButtonEvents&, VXOpenLinks& l) { l.OpenPrivacyPolicy(); }},
      {kMenuMoreGames, "More Games", [](VXToolsButtonEvents& h, VXOpenLinks&) { h.ShowMoreGames(); }},
  }};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const float x = static_cast<float>(i) * (kLinkSize.x + kGap);
    eng::RectTransform& rt = cell(strip, all[i].name, kLinkSize, {x, -(kWidgetSize.y + kGap)});
    image(rt, kLink, true);
    label(stretch(rt, "Label"), all[i].text, 22, kText);
    eng::Button& b = rt.gameObject().addComponent<eng::Button>();
    b.onClick.add([h = eng::Ref<VXToolsButtonEvents>(hooks), l = eng::Ref<VXOpenLinks>(links), press = all[i].press] {
      if (h && l) press(*h, *l);
    });
  }
}

}  // namespace

void buildMenuServices(eng::RectTransform& canvas) {
  eng::RectTransform& strip = canvas.addChild(kMenuServices);
  strip.setAnchors({0.5f, 1}, {0.5f, 1});
  strip.setPivot({0.5f, 1});
  strip.setSizeDelta(kStripSize);
  strip.setAnchoredPosition({kStripShift, -kStripTop});
  // Just above the backdrop (the canvas's first child): the menu's lists and panels draw over it.
  strip.setSiblingIndex(1);
  buildPlayerCard(strip);
  buildLeaderboards(strip);
  buildLinks(strip);
}

}  // namespace content
