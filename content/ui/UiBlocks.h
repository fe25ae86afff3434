#pragma once
// Building blocks the content's canvases share, and their one palette: rectangles stretched over,
// placed in, spanned across or pinned to a corner of their parent; flat and pictured images; labels;
// buttons. Every screen builds from these, so a look changed here changes everywhere alike. Canvas
// units: the 1920 × 1080 reference.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace content::ui {

// ---- the palette ----
inline constexpr eng::Color kText{1, 1, 1, 1};
inline constexpr eng::Color kDim{0.75f, 0.8f, 0.85f, 1};          // captions, secondary text, marks
inline constexpr eng::Color kButton{0.2f, 0.27f, 0.35f, 1};       // buttons, links, slider tracks
inline constexpr eng::Color kDanger{0.75f, 0.2f, 0.15f, 1};       // a button that leaves or throws away
inline constexpr eng::Color kAccent{0.95f, 0.7f, 0.2f, 1};        // the chosen one, toggles, curves
inline constexpr eng::Color kGold{0.98f, 0.76f, 0.25f, 1};        // the mission screens' buttons, names
inline constexpr eng::Color kWindow{0.09f, 0.13f, 0.18f, 1};      // a dialog over the screen, hiding it
inline constexpr eng::Color kPanel{0.09f, 0.13f, 0.18f, 0.92f};   // a panel beside the scene
inline constexpr eng::Color kWell{0.05f, 0.08f, 0.11f, 1};        // a sunk box inside a window
inline constexpr eng::Color kShade{0, 0, 0, 0.6f};                // behind a dialog

// ---- rectangles ----
// A child of `parent` covering all of it, `inset` short of each edge.
eng::RectTransform& stretch(eng::RectTransform& parent, const std::string& name, float inset = 0);
// A child of `parent` of `size`, its centre `position` away from the point `anchor` of the parent
// (0..1 on each axis; the centre by default).
eng::RectTransform& place(eng::RectTransform& parent, const std::string& name, eng::Vector2 size,
                          eng::Vector2 position, eng::Vector2 anchor = {0.5f, 0.5f});
// A child anchored between `anchorMin` and `anchorMax` of `parent`: `size` is what it adds to that
// span, `position` where its `pivot` stands from the anchors' point.
eng::RectTransform& span(eng::RectTransform& parent, const std::string& name, eng::Vector2 anchorMin,
                         eng::Vector2 anchorMax, eng::Vector2 size, eng::Vector2 position = {0, 0},
                         eng::Vector2 pivot = {0.5f, 0.5f});
// A child of `size` whose `corner` (0..1 on each axis) stands `offset` from the same corner of `parent`.
eng::RectTransform& pin(eng::RectTransform& parent, const std::string& name, eng::Vector2 size, eng::Vector2 offset,
                        eng::Vector2 corner);

// ---- images and text ----
// A flat image of `color` on `rt`; `hit` makes it catch pointer presses.
eng::Image& image(eng::RectTransform& rt, const eng::Color& color, bool hit = false);
// A picture tinted by `color`, letting presses through.
eng::Image& image(eng::RectTransform& rt, const eng::Color& color, std::shared_ptr<const eng::Sprite> sprite);
// A label on `rt` that lets pointer presses through to what lies under it. `size` is the font size in
// canvas units; a line of text is about 1.2 times as tall, which the rectangle must allow. Rich-text
// tags are read; the returned text takes any further setting.
eng::Text& label(eng::RectTransform& rt, const std::string& text, float size, const eng::Color& color = kText,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);

// `view` as a vertical scroll list on a `background` that takes the presses and clips what leaves it;
// returns its content ("Content"), which lays out its children `spacing` apart, aligned by
// `alignment`, and sizes itself by them.
eng::RectTransform& scrollList(eng::RectTransform& view, float spacing, const eng::Color& background,
                               eng::TextAnchor alignment = eng::TextAnchor::UpperLeft);

// ---- buttons ----
// `rt` as a button: a flat image of `color` that takes the presses, and the Button on it.
eng::Button& button(eng::RectTransform& rt, const eng::Color& color = kButton);
// The same with a caption across it: a child "Label" in `textColor`, `fontSize` canvas units.
eng::Button& textButton(eng::RectTransform& rt, const std::string& text, float fontSize,
                        const eng::Color& color = kButton, const eng::Color& textColor = kText);
// At every click of `b`, `call` on `target` (a member function or a function of T&), while the target
// lives: a button outlives neither what it works on nor a scene change.
template <class T, class F>
void onClick(eng::Button& b, T& target, F call) {
  b.onClick.add([ref = eng::Ref<T>(target), call] {
    if (T* t = ref.get()) std::invoke(call, *t);
  });
}

}  // namespace content::ui
