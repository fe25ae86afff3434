/*
 * Builds a two-row strip of service buttons at the top of a canvas: two score widgets above four
 * link buttons. buildMenuServices creates and positions the strip, then hands it to three builders
 * that fix their cells to its top-left corner. Each widget carries its own component, whose
 * picture and text references are filled in here and whose ShowLeaderboard runs on a click. The
 * link buttons instead share two components that sit on the strip itself.
 */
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

using namespace content::ui;
using eng::Color;
using eng::Vector2;


// Reference units (1920 × 1080). The strip hangs from the top edge, centred: two rows of
// kStripSize.x, the widgets above the links.
constexpr Vector2 kStripSize{680, 104};
// With the strip's height of 104 this ends 114 units below the top edge, inside the 120-unit band
// that the menu layout leaves free.
constexpr float kStripTop = 10;  // from the top edge
// Left of the centre, so the strip sits between the family column and the aircraft's info panel.
constexpr float kStripShift = -50;
constexpr float kGap = 8;
// Two widgets and one gap fill the row exactly: (680 - 8) / 2 = 336 wide each.
constexpr Vector2 kWidgetSize{(kStripSize.x - kGap) / 2, 56};
// Four links and three gaps also fill 680: (680 - 24) / 4 = 164 wide. The height is what the upper
// row leaves: 104 - 56 - 8 = 40.
constexpr Vector2 kLinkSize{(kStripSize.x - 3 * kGap) / 4, kStripSize.y - kWidgetSize.y - kGap};
constexpr float kAvatarSide = 44;
constexpr Vector2 kTopLeft{0, 1};  // the cells are placed by their top-left corners

// A text line inside `rt` from `left` to its right edge, `top` below its top edge.
eng::Text& line(eng::RectTransform& rt, const char* name, float left, float top, float height, float size,
                const Color& color, bool richText = false) {
  eng::RectTransform& area = rt.addChild(name);
  area.setAnchors({0, 1}, {1, 1});
  area.setPivot({0, 1});
  // Both anchors lie on the top edge, so vertical offsets are negative going down: top 30 and
  // height 24 span -30 to -54, still inside a 56-unit widget.
  area.setOffsetMin({left, -top - height});
  area.setOffsetMax({-10, -top});
  eng::Text& t = label(area, "", size, color, eng::TextAnchor::MiddleLeft);
  t.setSupportRichText(richText);
  return t;
}

// The player's name keeps rich text off, so markup characters in it show as typed.
void buildPlayerCard(eng::RectTransform& strip) {
  eng::RectTransform& rt = pin(strip, kMenuPlayerCard, kWidgetSize, {0, 0}, kTopLeft);
  image(rt, kPanel, true);
  auto& card = rt.gameObject().addComponent<VXMenuButtonSocial>();
  eng::RectTransform& avatar = rt.addChild("Avatar");
  avatar.setAnchors({0, 0.5f}, {0, 0.5f});
  avatar.setPivot({0, 0.5f});
  avatar.setSizeDelta({kAvatarSide, kAvatarSide});
  avatar.setAnchoredPosition({8, 0});
  card.userAvatar = &avatar.gameObject().addComponent<eng::RawImage>();
  // The avatar covers 8 to 52, so text starting at 60 leaves the same 8 units after it.
  const float left = kAvatarSide + 16;
  card.userName = &line(rt, "UserName", left, 2, 30, 22, kText);
  card.userScore = &line(rt, "UserScore", left, 30, 24, 16, kAccent);
  onClick(rt.gameObject().addComponent<eng::Button>(), card, [](VXMenuButtonSocial& c) { c.ShowLeaderboard(); });
}

void buildLeaderboards(eng::RectTransform& strip) {
  eng::RectTransform& rt = pin(strip, kMenuLeaderboards, kWidgetSize, {kWidgetSize.x + kGap, 0}, kTopLeft);
  image(rt, kPanel, true);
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
  // The lambdas capture nothing, which lets them convert to the plain function pointers stored in
  // the table. Each takes both components and uses the one it needs.
  const std::array<Link, 4> all{{
      {kMenuRateApp, "Rate", [](VXToolsButtonEvents& h, VXOpenLinks&) { h.ShowRateApp(); }},
      {kMenuSupportMail, "Support", [](VXToolsButtonEvents& h, VXOpenLinks&) { h.ShowEmailFeedback(); }},
      {kMenuPrivacyPolicy, "Privacy", [](VXToolsButtonEvents&, VXOpenLinks& l) { l.OpenPrivacyPolicy(); }},
      {kMenuMoreGames, "More Games", [](VXToolsButtonEvents& h, VXOpenLinks&) { h.ShowMoreGames(); }},
  }};
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The last link starts at 3 * 172 = 516 and ends at 680, flush with the strip's right edge.
    const float x = static_cast<float>(i) * (kLinkSize.x + kGap);
    eng::RectTransform& rt = pin(strip, all[i].name, kLinkSize, {x, -(kWidgetSize.y + kGap)}, kTopLeft);
    image(rt, kButton, true);
    label(stretch(rt, "Label"), all[i].text, 22, kText).setSupportRichText(false);
    eng::Button& b = rt.gameObject().addComponent<eng::Button>();
    // The handler outlives this function, so it copies the function pointer rather than referring
    // to the local table, and checks both references at each click.
    b.onClick.add([h = eng::Ref<VXToolsButtonEvents>(hooks), l = eng::Ref<VXOpenLinks>(links), press = all[i].press] {
      if (h && l) press(*h, *l);
    });
  }
}

}  // namespace

// The canvas must already hold its backdrop as first child, since the strip takes the position
// right after it.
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
