#include "content/maps/MapDescription.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

using json = nlohmann::json;

eng::Color colour(const json& j) {
  const std::vector<float> c = j.get<std::vector<float>>();
  if (c.size() < 3) throw std::runtime_error("a colour needs three values");
  return {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f};
}

eng::Vector2 ground(const json& j) {
  const std::vector<float> v = j.get<std::vector<float>>();
  if (v.size() != 2) throw std::runtime_error("a ground position needs two values");
  return {v[0], v[1]};
}

eng::Vector3 point(const json& j) {
  const std::vector<float> v = j.get<std::vector<float>>();
  if (v.size() != 3) throw std::runtime_error("a point needs three values");
  return {v[0], v[1], v[2]};
}

void readTerrain(const json& t, MapTerrainShape& s) {
  s.size = t.at("size").get<float>();
  s.resolution = t.at("resolution").get<int>();
  s.shape = t.at("shape").get<std::string>();
  s.amplitude = t.at("amplitude").get<float>();
  s.noiseScale = t.at("noiseScale").get<float>();
  s.octaves = t.at("octaves").get<int>();
  s.flatRadius = t.at("flatRadius").get<float>();
  s.blend = t.at("blend").get<float>();
  s.rim = t.value("rim", 0.0f);
  s.terraces = t.value("terraces", 0);
  s.sea = t.value("sea", 0.0f);
  if (s.size <= 0 || s.resolution < 2 || s.resolution > 1025 || s.noiseScale <= 0 || s.octaves < 1 || s.blend <= 0)
    throw std::runtime_error("terrain values out of range");
  if (s.shape != "rolling" && s.shape != "valley" && s.shape != "mesa" && s.shape != "coast" && s.shape != "flat")
    throw std::runtime_error("unknown terrain shape \"" + s.shape + "\"");
}

MapDescription read(const json& j) {
  MapDescription m;
  m.scene = j.at("scene").get<std::string>();
  m.title = j.value("title", m.scene);
  m.country = j.value("country", "");
  m.details = j.value("details", "");
  m.aircraft = j.at("aircraft").get<std::string>();
  m.mission = j.at("mission").get<std::string>();
  m.seed = j.value("seed", 1u);
  readTerrain(j.at("terrain"), m.terrain);
  const json& c = j.at("colours");
  m.colours = {colour(c.at("field")), colour(c.at("low")), colour(c.at("high")), colour(c.at("peak")),
               colour(c.at("sea"))};
  const json& sky = j.at("sky");
  m.skyTop = colour(sky.at("top"));
  m.skyHorizon = colour(sky.at("horizon"));
  m.skyGround = colour(sky.at("ground"));
  m.ambient = colour(j.at("ambient"));
  m.fog = j.value("fog", 0.0f);
  m.fogColour = colour(j.at("fogColour"));
  const json& sun = j.at("sun");
  m.sunPitch = sun.at("pitch").get<float>();
  m.sunYaw = sun.at("yaw").get<float>();
  m.sunColour = colour(sun.at("colour"));
  m.sunIntensity = sun.at("intensity").get<float>();
  const json& runway = j.at("runway");
  m.runwayLength = runway.at("length").get<float>();
  m.runwayWidth = runway.at("width").get<float>();
  m.runwayHeading = runway.at("heading").get<float>();
  m.runwayColour = colour(runway.at("colour"));
  for (const json& b : j.at("buildings"))
    m.buildings.push_back({b.at("name").get<std::string>(),
                           {b.at("x").get<float>(), b.at("z").get<float>()},
                           {b.at("w").get<float>(), b.at("h").get<float>(), b.at("d").get<float>()},
                           colour(b.at("colour"))});
  m.pilot = ground(j.at("pilot"));
  m.windsock = ground(j.at("windsock"));
  for (const json& f : j.at("flags")) m.flags.push_back(ground(f));
  for (const json& p : j.at("overview")) m.overview.push_back(point(p));
  if (m.overview.empty()) throw std::runtime_error("the fly-by needs at least one point");
  const json& trees = j.at("trees");
  m.trees = {trees.at("count").get<int>(), trees.at("inner").get<float>(), trees.at("outer").get<float>(),
             colour(trees.at("trunk")), colour(trees.at("crown"))};
  const json& grass = j.at("grass");
  for (const json& p : grass.at("patches")) {
    const std::vector<float> v = p.get<std::vector<float>>();
    if (v.size() != 4) throw std::runtime_error("a grass patch needs x, z, width and depth");
    m.grassPatches.push_back({{v[0], v[1]}, {v[2], v[3]}});
  }
  m.grassAmount = grass.at("amount").get<int>();
  m.music = j.at("music").get<std::vector<std::string>>();
  m.airliner = j.value("airliner", false);
  return m;
}

}  // namespace

std::optional<MapDescription> MapDescription::fromJson(std::string_view text, std::string* why) {
  try {
    return read(json::parse(text));
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return std::nullopt;
  }
}

}  // namespace content
