#pragma once
// Builds the closed shapes an aircraft is made of (lofted bodies, airfoil panels, struts, tubes, discs)
// into one MeshData. Every closed piece is turned so its triangles wind clockwise seen from outside,
// the winding MeshData::recalculateNormals reads as outward, and gets smooth normals of its own.
// Texture coordinates of each piece run 0..1 over its own surface; a part that is painted is built
// from exactly one piece, so its coordinates never overlap.

#include <vector>

#include "engine/core/MeshData.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace content {

class AircraftMeshBuilder {
 public:
  // A cross-section of a lofted body, in a plane of constant z: a superellipse whose upper and lower
  // halves may differ (exponent 2 is an ellipse, higher is boxier, below 2 pointed like a V hull).
  struct LoftSection {
    eng::Vector3 centre;  // the section's widest line crosses here
    float halfWidth = 0.0f;
    float top = 0.0f;     // extent above the centre
    float bottom = 0.0f;  // extent below the centre
    float exponentTop = 2.0f;
    float exponentBottom = 2.0f;
    float u = 0.0f;  // texture coordinate along the body, 0 at the first section, 1 at the last
  };

  enum class Airfoil {
    Symmetric,   // round nose, pointed tail, thickest near 30 %
    FlatBottom,  // trainer section: flat lower face
    FlatPlate,   // foam sheet with a rounded nose
    Wedge,       // control surface: blunt at the hinge, thin at the trailing edge
    Blade,       // propeller blade: thin, few samples
  };

  // A chordwise section of a lifting panel.
  struct PanelStation {
    eng::Vector3 leadingEdge;
    eng::Vector3 chordDir{0.0f, 0.0f, -1.0f};  // unit, leading toward trailing edge
    eng::Vector3 up{0.0f, 1.0f, 0.0f};         // unit, perpendicular to chordDir, toward the upper face
    float chord = 0.1f;
    float thickness = 0.1f;      // of the chord
    float chordFraction = 1.0f;  // the share of the section kept from the leading edge; below 1 the
                                 // section ends in a blunt face where a control surface is cut out
    float u = 0.0f;              // texture coordinate along the span, 0 at the first station
  };

  // Texture coordinates: u along the sections (end caps take the outer `capU` at each end), v around
  // the ring from the bottom centre line (0) through the right side (0.25), the top (0.5) and the
  // left side (0.75). Ends that are not already points are closed flat.
  void addLoft(const std::vector<LoftSection>& sections, int ringSegments, float capU = 0.015f);

  // Texture coordinates: u along the stations (end caps take the outer `capU`), v around the section
  // from the trailing edge along the lower face (0) to the leading edge (0.49) and along the upper
  // face back to the trailing edge (0.98); the rest covers a blunt trailing edge. Both ends are
  // closed with caps.
  void addPanel(const std::vector<PanelStation>& stations, Airfoil airfoil, float capU = 0.02f);

  // A square-section strut from a to b (halfWidth across, flat-shaded).
  void addStrut(const eng::Vector3& a, const eng::Vector3& b, float halfWidth, float halfDepth);
  // A round tube from a to b with flat ends.
  void addTube(const eng::Vector3& a, const eng::Vector3& b, float radius, int segments);
  // A flat disc facing both ways (for a transparent material), around `centre` perpendicular to
  // `normal`. u, v run across it (0.5, 0.5 at the centre).
  void addDisc(const eng::Vector3& centre, const eng::Vector3& normal, float radius, int segments);

  // Appends finished geometry as it is (its normals and texture coordinates are kept).
  void append(const eng::MeshData& piece);
  // Appends `piece` turned by `rotation` and moved by `offset`.
  void append(const eng::MeshData& piece, const eng::Quaternion& rotation, const eng::Vector3& offset);

  bool empty() const { return mesh_.positions.empty(); }
  const eng::MeshData& mesh() const { return mesh_; }
  eng::MeshData take() { return std::move(mesh_); }

  // Full thickness (upper minus lower face, fraction of the chord) of `airfoil` at x along the chord
  // (0 leading edge, 1 trailing edge) for a section of thickness t.
  static float airfoilThickness(Airfoil airfoil, float x, float t);

  // Winding-independent helpers for tests and builders.
  static float signedVolume(const eng::MeshData& mesh);
  // Turns every point by `rotation`, then moves it by `offset`; normals are turned alike.
  static void transform(eng::MeshData& mesh, const eng::Quaternion& rotation, const eng::Vector3& offset);

 private:
  struct Grid {
    std::vector<eng::Vector3> positions;  // rows × cols, row-major
    std::vector<eng::Vector2> uv;
    int rows = 0;
    int cols = 0;
  };
  // Adds the quads between neighbouring grid points, faced outward, with normals smoothed over
  // points that share a position (seams and collapsed ends).
  void addGrid(const Grid& grid);
  // Flips the triangles from index `firstIndex` on (one closed piece) when they enclose a negative
  // volume, that is when they face inward.
  void orientPiece(std::size_t firstIndex);

  eng::MeshData mesh_;
};

}  // namespace content
