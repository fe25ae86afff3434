#pragma once
// The square RGBA8 base texture of an aircraft, painted from its colours and markings into the atlas
// its paint parts map into. Patterns are laid out on the model itself (stripes along the fuselage,
// insignia projected onto the wings and sides), so they run on across part seams and control surfaces.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/aircraft/AircraftGeometry.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Texture2D.h"

namespace content {

class AircraftPaint {
 public:
  static constexpr int kTextureSize = AircraftGeometry::kTexturePixels;

  enum class Insignia {
    Roundel,      // RAF, RCAF, PAF-style rings
    StarAndBars,  // US star in a disc with bars
    Balkenkreuz,  // straight-armed cross with white edges
    IronCross,    // 1918 cross on a white field
    Disc,         // plain disc with a border (hinomaru, NASA)
    RedStar,      // Soviet star
    Crescent,     // crescent and star in a disc
    RaceNumber,   // a white disc with a two-digit number
    FinFlash,     // three vertical bars on the fin
    TailLogo,     // airline disc on the fin
  };

  // Which parts an insignia may land on.
  enum class Place { Wing, Fuselage, Fin };

  // One insignia as placed on the model: it paints the surfaces of its place facing `normal` within
  // `radius`.
  struct Decal {
    Insignia insignia = Insignia::Roundel;
    Place place = Place::Fuselage;
    eng::Vector3 centre;  // model frame, world units
    eng::Vector3 normal;  // unit, the way the painted surface faces
    eng::Vector3 up;      // unit, the picture's up, along the surface
    float radius = 0.1f;  // world units
    eng::Color32 centreColour;
    int number = 0;  // race numbers
  };

  // Paints at once; the texture is kTextureSize square.
  AircraftPaint(const AircraftRecord& spec, const AircraftGeometry& geometry);

  // Shared by every paint-slot renderer of the aircraft (and its debris).
  const std::shared_ptr<eng::Texture2D>& texture() const { return texture_; }
  // Where a paint part's texture coordinates lie; nullopt for a part that takes no paint.
  std::optional<eng::Rect> uvRegion(std::string_view partName) const { return atlas_.region(partName); }
  const std::vector<Decal>& decals() const { return decals_; }

  // The aircraft seen from straight above as a soft shadow: black, alpha the darkness. It spans the
  // box around the paint parts, centred on the mean of their box centres (as the shadow component
  // measures the fuselage renderers), for a shadow quad turned half a turn from the aircraft's
  // heading: texture u runs toward the left wing tip, v toward the tail.
  static std::shared_ptr<eng::Texture2D> shadowTexture(const AircraftGeometry& geometry, int size = 128);

 private:
  std::shared_ptr<eng::Texture2D> texture_;
  AircraftAtlas atlas_;
  std::vector<Decal> decals_;
};

}  // namespace content
