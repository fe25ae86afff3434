#pragma once
// One map's table (data/maps/<scene>.json): the terrain's shape and colours, the sky and sun, the
// runway, the buildings and environment pieces around the field, the fly-by points, the trees and
// grass of its detail scene, and the driver's defaults. Positions are world units on the ground
// (x, z) unless they give a height too; the airfield's centre is the origin.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace content {

// The map scenes that are built from a table, each from data/maps/<scene>.json.
inline constexpr std::string_view kMapTableScenes[] = {"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4",
                                                       "SCENE_MAP_TEST"};

struct MapTerrainShape {
  // The land's form: hills all round ("rolling"), a valley along z ("valley"), stepped mesas
  // ("mesa"), a coast on the +x side ("coast") or none ("flat").
  enum class Form { Rolling, Valley, Mesa, Coast, Flat };

  float size = 4000;      // world units on a side, centred on the origin
  int resolution = 129;   // samples per side
  Form shape = Form::Rolling;
  float amplitude = 60;   // world units of the noise
  float noiseScale = 600; // world units of the broadest noise feature
  int octaves = 4;
  float flatRadius = 400; // the airfield stays at height 0 within this distance
  float blend = 500;      // world units over which the land rises from the airfield's level
  float rim = 0;          // extra height toward the edge (valley walls, coast hills)
  int terraces = 0;       // mesa steps
  float sea = 0;          // coast: height of the sea bed below the water (negative)
};

struct MapTerrainColours {
  eng::Color field, low, high, peak, sea;
};

struct MapBuilding {
  std::string name;
  eng::Vector2 position;  // x, z
  eng::Vector3 size;      // width, height, depth
  eng::Color colour;
};

struct MapTrees {
  int count = 0;
  float inner = 0;  // no tree nearer the origin than this
  float outer = 0;
  eng::Color trunk, crown;
};

struct MapGrassPatch {
  eng::Vector2 centre;  // x, z
  eng::Vector2 size;    // along x, along z
};

struct MapDescription {
  std::string scene;
  std::string title;    // the airfield's name, shown by the intro overlay
  std::string country;  // the country the airfield lies in; empty: none shown
  std::string details;  // the detail scene loaded beside it; empty: none
  std::string aircraft;
  std::string mission;
  unsigned seed = 1;
  MapTerrainShape terrain;
  MapTerrainColours colours;
  eng::Color skyTop, skyHorizon, skyGround, ambient, fogColour;
  float fog = 0;  // exponential density per world unit; 0: none
  float sunPitch = 50, sunYaw = 0, sunIntensity = 1;  // degrees
  eng::Color sunColour;
  float runwayLength = 300, runwayWidth = 25, runwayHeading = 0;  // world units, degrees from +z
  eng::Color runwayColour;
  std::vector<MapBuilding> buildings;
  eng::Vector2 pilot;
  eng::Vector2 windsock;
  std::vector<eng::Vector2> flags;
  std::vector<eng::Vector3> overview;  // fly-by points in order
  MapTrees trees;
  std::vector<MapGrassPatch> grassPatches;
  int grassAmount = 0;
  std::vector<std::string> music;  // audio clip resource names
  bool airliner = false;

  // Null when the text is no sound map table, with the reason in the form "<source>: <scene>: field
  // <path> <what is wrong>" (the ranges are data/maps-format.md's). The form without a source leaves
  // it out, for callers that name the file themselves.
  static std::optional<MapDescription> fromJson(std::string_view text, std::string_view source, std::string* why);
  static std::optional<MapDescription> fromJson(std::string_view text, std::string* why = nullptr);
};

}  // namespace content
