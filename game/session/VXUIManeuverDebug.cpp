/*
 * Shows one target maneuver as a list of steps, marks the finished ones and lights an arrow for
 * the present attitude. changeManeuver() must come first: it finds the checker, stores the
 * target's index and builds the rows. update() then compares the record's currentStep with the
 * last one shown. A completed maneuver raises the shared VX_STATICS::MISSION_CHECKPOINT_AMOUNT,
 * and the counter text follows that value even while no maneuver is followed.
 */
#include "game/session/VXUIManeuverDebug.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "game/shell/VX_STATICS.h"

void VXUIManeuverDebug::changeManeuver(ManeuverType target) {
  manouverCheck = eng::findObjectOfType<VXManouverCheckInterface>();
  targetManeuver = target;
  removeRows();
  tGManeuver = -1;
  if (manouverCheck) {
    // update() adds a checkpoint when this call returns true, so each record is asked once here
    // and the answer dropped before the new target is followed.
    for (VXManeuverInterface& maneuver : manouverCheck->lstManeuvers) (void)maneuver.getIsCompleteOneShot();
    const auto& all = manouverCheck->lstManeuvers;
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.maneuverType == target; });
    if (found != all.end()) tGManeuver = static_cast<int>(found - all.begin());
  }
  lstItems.clear();
  if (const VXManeuverInterface* maneuver = targetRecord())
    buildRows(*maneuver);
  else
    eng::log::warning("[VXUIManeuverDebug|changeManeuver] no maneuver checker knows " + eng::text::enumName(target));
  // Differs from any step counted from 0, so the next update() refreshes every row's mark.
  lastCompletedStep = -1;
  const std::string shownName = VX_STATICS::SplitOnCaps(eng::text::enumName(target));
  if (labelManeuverName) labelManeuverName->setText(shownName);
  if (stuntHelp) stuntHelp->setupHelp(target, labelManeuverName ? labelManeuverName->text() : shownName);
  followingManeuver = true;
}

void VXUIManeuverDebug::removeRows() {
  eng::Transform* content = listContent.get();
  if (!content) return;
  // The count is taken before the loop because detaching a row shrinks the list; child(0) is then
  // the next row. A detached row, scaled to nothing, lives on for kRowRemoveSeconds.
  const std::size_t rows = content->childCount();
  for (std::size_t i = 0; i < rows && content->childCount() > 0; ++i) {
    eng::Transform& row = content->child(0);
    row.setParent(nullptr, true);
    row.setLocalScale(eng::Vector3::zero());
    eng::destroy(&row.gameObject(), kRowRemoveSeconds);
  }
}

void VXUIManeuverDebug::buildRows(const VXManeuverInterface& maneuver) {
  if (!prefabItemList || !listContent) return;
  for (const VXManeuverStepInterface& s : maneuver.lstSteps) {
    eng::GameObject* row = eng::instantiate(*prefabItemList, listContent.get());
    if (!row) continue;
    row->transform().setLocalScale(eng::Vector3::one());
    auto* item = row->getComponent<VXUIManeuverListItem>();
    if (!item) continue;
    std::string name = eng::text::enumName(s.direction);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (item->label) item->label->setText(name);
    if (item->imageDone) item->imageDone->gameObject().setActive(false);
    item->SetDirection(s.direction);
    // update() matches items to steps by index, so items must be added in the order of lstSteps.
    lstItems.emplace_back(item);
  }
}

// The index is checked against the list's present size on each call, so a list that has shrunk
// gives null instead of a bad access.
VXManeuverInterface* VXUIManeuverDebug::targetRecord() const {
  VXManouverCheckInterface* checker = manouverCheck.get();
  if (!checker || tGManeuver < 0 || tGManeuver >= static_cast<int>(checker->lstManeuvers.size())) return nullptr;
  return &checker->lstManeuvers[static_cast<std::size_t>(tGManeuver)];
}

void VXUIManeuverDebug::update() {
  // A suffix shorter than two characters turns the counter off; otherwise the text is rewritten
  // only when the amount changes.
  if (sufix.size() >= 2 && VX_STATICS::MISSION_CHECKPOINT_AMOUNT != qtde) {
    qtde = VX_STATICS::MISSION_CHECKPOINT_AMOUNT;
    if (textStunts) textStunts->setText(std::to_string(qtde) + sufix);
  }
  if (!followingManeuver) return;
  VXManeuverInterface* maneuver = targetRecord();
  if (!maneuver) return;
  if (maneuver->currentStep != lastCompletedStep) {
    lastCompletedStep = maneuver->currentStep;
    // With currentStep at 2, rows 0 and 1 are marked and the rest cleared, so marks also disappear
    // when the step falls back.
    for (std::size_t i = 0; i < lstItems.size(); ++i)
      if (lstItems[i] && lstItems[i]->imageDone)
        lstItems[i]->imageDone->gameObject().setActive(static_cast<int>(i) < maneuver->currentStep);
  }
  // The counter text was handled above, so this addition shows on the next update().
  if (maneuver->getIsCompleteOneShot()) VX_STATICS::MISSION_CHECKPOINT_AMOUNT += 1;
  // targetRecord() returned a record, so manouverCheck is set here.
  showAttitude(manouverCheck->currentDirection);
}

void VXUIManeuverDebug::showAttitude(Direction direction) {
  const eng::Ref<eng::GameObject>* shown = nullptr;
  switch (direction) {
    case Direction::Forward: shown = &arrowForward; break;
    case Direction::UpsideDown: shown = &arrowUpsideDown; break;
    case Direction::Up: shown = &arrowUp; break;
    case Direction::Down: shown = &arrowDown; break;
    case Direction::Left: shown = &arrowLeft; break;
    case Direction::Right: shown = &arrowRight; break;
    // Any other direction leaves the arrows as they were.
    default: return;
  }
  // Compares the addresses of the members, so exactly the chosen arrow is switched on and the
  // other five off.
  for (const eng::Ref<eng::GameObject>* arrow :
       {&arrowForward, &arrowUpsideDown, &arrowUp, &arrowDown, &arrowLeft, &arrowRight})
    if (eng::GameObject* object = arrow->get()) object->setActive(arrow == shown);
}
