/*
 * Registers a factory whose products carry a VXManouverCheck, each holding the sky label as a
 * second prefab. That label template is not registered itself: a checker gets it through
 * prefabManouverUI. buildLabel makes a world-space canvas with one Text child and links the two
 * through VXUIManouver.
 */
#include "content/session/ManouverCheckModel.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/session/VXManouverCheck.h"
#include "game/session/VXUIManouver.h"

namespace content {
namespace {

std::unique_ptr<eng::GameObject> buildLabel() {
  auto root = std::make_unique<eng::GameObject>(kManouverLabelName);
  eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
  rt.setSizeDelta({kManouverLabelWidth, kManouverLabelHeight});
  root->addComponent<eng::Canvas>().setRenderMode(eng::Canvas::RenderMode::WorldSpace);
  VXUIManouver& label = root->addComponent<VXUIManouver>();

  eng::RectTransform& textRect = rt.addChild("Name");
  textRect.setAnchors({0, 0}, {1, 1});
  textRect.setSizeDelta({0, 0});
  eng::Text& text = textRect.gameObject().addComponent<eng::Text>();
  text.setSupportRichText(true);
  text.setFontSize(kManouverLabelFontSize);
  text.setFontStyle(eng::Text::FontStyle::Bold);
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  // A name wider than the 600-unit canvas runs past its edges on one line instead of wrapping into
  // the 120-unit height.
  text.setHorizontalOverflow(eng::Text::HorizontalWrapMode::Overflow);
  text.setColor({1, 1, 1, 1});
  text.setRaycastTarget(false);
  label.manouverName = text;
  return root;
}

}  // namespace

void registerManouverCheck(eng::Resources& resources) {
  // Built once and captured by value below, so every checker shares this template and the
  // registered factory keeps it alive.
  auto labelTemplate = std::make_shared<const eng::Prefab>(kManouverLabelName, buildLabel);
  resources.addPrefab(VXManouverCheck::kResourceName, [labelTemplate] {
    auto root = std::make_unique<eng::GameObject>(VXManouverCheck::kResourceName);
    root->addComponent<VXManouverCheck>().prefabManouverUI = labelTemplate;
    return root;
  });
}

}  // namespace content
