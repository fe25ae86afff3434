/*
 * Registers the aircraft in two stages: first the layers, effects and radio canvas that need no
 * data, then one pair of entries per record of the aircraft table. A model's prefab loads its
 * generated assets by name, so the costly building waits until a model is first asked for.
 */
#include "content/aircraft/AircraftContent.h"

#include <exception>
#include <memory>
#include <optional>

#include "content/StreamingAsset.h"
#include "content/aircraft/AircraftAssets.h"
#include "content/aircraft/AircraftEffects.h"
#include "content/aircraft/AircraftLayers.h"
#include "content/aircraft/AircraftModelBuilder.h"
#include "content/aircraft/AircraftRecord.h"
#include "content/aircraft/RadioCalibrationCanvas.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace content {

int registerAircraftContent(eng::Engine& engine) {
  // Runs ahead of the table read, so the early returns below still leave the layers and effects
  // registered.
  AircraftLayers::name();
  AircraftEffects::registerPrefabs(engine);
  registerRadioCalibrationCanvas(engine.resources());
  const std::optional<std::string> text = readStreamingAsset(kAircraftTableFile);
  if (!text) {
    eng::log::error(std::string("[AircraftContent] ") + kAircraftTableFile + ": cannot be read; no aircraft models");
    return 0;
  }
  std::vector<AircraftRecord> table;
  try {
    // Problems of single records come back in a list and cost only those aircraft; an exception
    // gives up the whole table.
    AircraftCatalogue catalogue = readAircraftCatalogue(*text, kAircraftTableFile);
    for (const std::string& problem : catalogue.problems)
      eng::log::error("[AircraftContent] " + problem + "; that aircraft is left out");
    table = std::move(catalogue.records);
  } catch (const std::exception& e) {
    eng::log::error(std::string("[AircraftContent] ") + e.what() + "; no aircraft models");
    return 0;
  }
  eng::Resources& resources = engine.resources();
  for (AircraftRecord& spec : table) {
    const std::string assets = std::string(kAircraftAssetsPrefix) + spec.key;
    // Captures a copy of the record, since the table is gone when this builder runs later.
    resources.add<AircraftAssets>(assets, [spec] { return AircraftAssets::build(spec); });
    // Holds only the name, so each new model looks the shared assets up again, and failed assets
    // give a null model.
    resources.addPrefab(aircraftModelName(spec.key), [assets]() -> std::unique_ptr<eng::GameObject> {
      const std::shared_ptr<AircraftAssets> generated = eng::resources().load<AircraftAssets>(assets);
      return generated ? AircraftModelBuilder::build(*generated) : nullptr;
    });
  }
  return static_cast<int>(table.size());
}

}  // namespace content
