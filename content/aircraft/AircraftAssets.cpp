/*
 * Builds the complete set of shared resources for one aircraft record. The geometry comes first,
 * because the flight values, the paint, the shadow picture and the meshes are all derived from it.
 * Materials follow, then sounds, whose generators are seeded from a hash of the record's key.
 * Engine sounds can be left null and crash sounds can be fewer than the known kinds, so callers
 * have to allow for both.
 */
#include "content/aircraft/AircraftAssets.h"

#include <cstdint>
#include <string>

#include "content/aircraft/AircraftPaint.h"
#include "content/aircraft/sounds/CrashSound.h"
#include "content/aircraft/sounds/EngineSound.h"
#include "content/aircraft/sounds/SoundPcm.h"

namespace content {

namespace {

using Slot = AircraftMaterialSlot;

std::shared_ptr<eng::Material> plain(const std::string& name, const char* shader, eng::Color colour) {
  auto m = std::make_shared<eng::Material>(shader);
  m->setName(name);
  m->setColor(colour);
  return m;
}

std::shared_ptr<eng::AudioClip> clip(const std::string& name, const std::vector<float>& samples) {
  // An empty sample list becomes a null clip, which the callers use as the sign that there is no
  // sound.
  if (samples.empty()) return nullptr;
  return eng::AudioClip::create(name, static_cast<int>(samples.size()), 1, sounds::kSoundSampleRate, samples);
}

// FNV-1a of the key: the same record always gives the same sounds, on every build.
std::uint32_t seedOf(const std::string& key) {
  // The product wraps modulo 2^32 by the rules of unsigned arithmetic. The cast to unsigned char
  // keeps bytes above 127 from being sign-extended where char is signed, which would change the
  // hash between platforms.
  std::uint32_t h = 2166136261u;
  for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

std::shared_ptr<AircraftAssets> AircraftAssets::build(const AircraftRecord& spec) {
  auto a = std::make_shared<AircraftAssets>();
  a->spec = spec;
  a->geometry = AircraftGeometry::build(spec);
  a->tuning = AircraftFlightTuning::fromSpec(spec, a->geometry);

  AircraftPaint paint(spec, a->geometry);
  a->paintTexture = paint.texture();
  a->paintTexture->setName(spec.key + "_paint");
  a->shadowTexture = AircraftPaint::shadowTexture(a->geometry);
  a->shadowTexture->setName(spec.key + "_shadow");

  // Meshes are appended in the order of the part lists, so an index into parts() or debris() also
  // finds its mesh.
  for (const AircraftPart& p : a->geometry.parts()) a->partMeshes.push_back(std::make_shared<eng::Mesh>(p.mesh, p.name));
  for (const AircraftPart& p : a->geometry.debris())
    a->debrisMeshes.push_back(std::make_shared<eng::Mesh>(p.mesh, p.name));

  auto painted = std::make_shared<eng::Material>("Standard");
  painted->setName(spec.key + "_Paint");
  // The same picture is set under both property names, so a lookup by either one finds the paint.
  painted->setTexture("_BaseMap", a->paintTexture);
  painted->setTexture("_MainTex", a->paintTexture);
  a->materials[Slot::Paint] = painted;
  a->materials[Slot::Glass] = plain(spec.key + "_Glass", "Transparent/Diffuse", {0.35f, 0.5f, 0.6f, 0.55f});
  a->materials[Slot::Metal] = plain(spec.key + "_Metal", "Standard", {0.55f, 0.56f, 0.58f, 1});
  a->materials[Slot::Tyre] = plain(spec.key + "_Tyre", "Standard", {0.08f, 0.08f, 0.08f, 1});
  a->materials[Slot::Propeller] = plain(spec.key + "_Propeller", "Standard", {0.12f, 0.12f, 0.12f, 1});
  a->materials[Slot::PropellerDisc] =
      plain(spec.key + "_PropellerDisc", "Transparent/Diffuse", {0.15f, 0.15f, 0.15f, 0.25f});
  a->materials[Slot::PropellerDisc]->doubleSided = true;

  const std::uint32_t seed = seedOf(spec.key);
  // The record's engine kind is translated to the sound generator's kind by name. When the lookup
  // yields nothing, the block is skipped and both engine clips stay null.
  if (auto kind = sounds::engineSoundKindFromName(
          spec.engine.kind == AircraftRecord::EngineKind::Glow       ? "glow"
          : spec.engine.kind == AircraftRecord::EngineKind::Gas      ? "gas"
          : spec.engine.kind == AircraftRecord::EngineKind::Electric ? "electric"
          : spec.engine.kind == AircraftRecord::EngineKind::Turbine  ? "turbine"
          : spec.engine.kind == AircraftRecord::EngineKind::Edf      ? "edf"
          : spec.engine.kind == AircraftRecord::EngineKind::Rocket   ? "rocket"
                                                                   : "none")) {
    sounds::EngineSoundRecipe es;
    es.kind = *kind;
    es.count = spec.engine.count;
    es.propDiameterM = spec.engine.propDiameterM;
    es.propBlades = spec.engine.propBlades;
    es.wingspanM = spec.wingspanM;
    es.seed = seed;
    a->idleSound = clip(spec.key + "_idle", sounds::generateEngineSound(es, sounds::EngineSoundLoop::Idle));
    a->fullThrottleSound =
        clip(spec.key + "_full", sounds::generateEngineSound(es, sounds::EngineSoundLoop::FullThrottle));
  }
  sounds::CrashSoundRecipe cs;
  cs.wingspanM = spec.wingspanM;
  cs.seed = seed;
  const auto crashes = sounds::generateCrashSounds(cs);
  // Samples and kinds are paired by index. A kind without samples is dropped, so a position in
  // crashSounds does not identify the kind; the clip's name does.
  for (std::size_t i = 0; i < crashes.size(); ++i)
    if (auto c = clip(spec.key + "_crash_" + std::string(sounds::crashSoundKindName(sounds::kCrashSoundKinds[i])),
                      crashes[i]))
      a->crashSounds.push_back(std::move(c));
  return a;
}

}  // namespace content
