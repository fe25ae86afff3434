#pragma once
// The stunt panel: lists the steps of the maneuver to fly, ticks those already flown, shows the
// aircraft's present attitude, counts each completion of the target maneuver into
// VX_STATICS::MISSION_CHECKPOINT_AMOUNT and shows that count followed by sufix. Idle until
// changeManeuver; the count shows once sufix holds at least two characters.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/session/VXManeuverInterface.h"
#include "game/session/VXManouverCheckInterface.h"
#include "game/session/VXUIManeuverListItem.h"
#include "game/session/VXUIManouverStuntHelp.h"
#include "game/shell/VXUIManeuverDebugInterface.h"

class VXUIManeuverDebug : public VXUIManeuverDebugInterface {
 public:
  using Direction = VXManouverCheckInterface::Direction;

  static constexpr float kRowRemoveSeconds = 0.2f;  // game time

  eng::Ref<eng::GameObject> arrowUp;
  eng::Ref<eng::GameObject> arrowDown;
  eng::Ref<eng::GameObject> arrowLeft;
  eng::Ref<eng::GameObject> arrowRight;
  eng::Ref<eng::GameObject> arrowForward;
  eng::Ref<eng::GameObject> arrowUpsideDown;
  eng::Ref<VXManouverCheckInterface> manouverCheck;
  ManeuverType targetManeuver = ManeuverType::None;
  eng::Ref<eng::Text> labelManeuverName;
  std::shared_ptr<const eng::Prefab> prefabItemList;  // root carries VXUIManeuverListItem
  eng::Ref<eng::Transform> listContent;
  eng::Ref<VXUIManouverStuntHelp> stuntHelp;
  // The target's record lives in the checker's catalogue; this is its index there (-1: none).
  int tGManeuver = -1;
  std::vector<eng::Ref<VXUIManeuverListItem>> lstItems;
  int lastCompletedStep = -1;
  bool followingManeuver = false;
  int qtde = -1;  // the count last shown
  eng::Ref<eng::Text> textStunts;

  void changeManeuver(ManeuverType targetManeuver) override;
  void update() override;

  // The target's record in the checker, or null.
  VXManeuverInterface* targetRecord() const;

  std::string typeName() const override { return "VXUIManeuverDebug"; }

 private:
  void removeRows();
  void buildRows(const VXManeuverInterface& maneuver);
  void showAttitude(Direction direction);
};
