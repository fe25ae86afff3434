#pragma once
// An exclusive group of VXToggles that can remember its last toggle in the settings store, under
// "TOGGLE_GROUP_" + the decimal instance id of the group's object (empty when absent). The id belongs
// to the present run, so a group finds its stored toggle again only while its object lives on.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class VXToggle;

class VXToggleGroup : public eng::Behaviour {
 public:

  std::vector<eng::Ref<VXToggle>> toggles;     // in registration order
  bool autoSelectedLastToggleOnLoading = false;  // scene data

  // Appends the toggle and runs the restore again, so the stored toggle is selected as soon as it
  // has registered.
  void AddToggleToGroup(VXToggle* toggle);
  // With autoSelectedLastToggleOnLoading: selects the first registered toggle named as stored.
  void CheckSelected();
  // Stores and saves the toggle's object name, and deselects every other toggle of the list.
  void ToggleSelected(VXToggle* toggle);

  std::string storeKey() const;
};
