/*
 * Searches for the largest common scale at which a list of rectangles fits into a square texture,
 * then stores the winning layout in texture coordinates. Every trial turns the extents into pixel
 * sizes and lays them in rows in one fixed order. When no layout exists the result has no regions
 * and a scale of 0, and lookups by name return nullopt.
 */
#include "content/aircraft/AircraftAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace content {

namespace {

constexpr int kMinRegionPixels = 6;

struct Placed {
  int x, y, w, h;
};

// Pixel sizes of every request at `scale`.
std::vector<std::pair<int, int>> sizesAt(const std::vector<AircraftAtlas::Request>& requests, float scale, int limit) {
  std::vector<std::pair<int, int>> sizes;
  sizes.reserve(requests.size());
  for (const auto& r : requests) {
    // The clamp needs a limit of at least the minimum size, which the early return in pack
    // guarantees.
    const int w =
        std::clamp(static_cast<int>(std::lround(std::max(0.0f, r.extent.x) * scale)), kMinRegionPixels, limit);
    const int h =
        std::clamp(static_cast<int>(std::lround(std::max(0.0f, r.extent.y) * scale)), kMinRegionPixels, limit);
    sizes.emplace_back(w, h);
  }
  return sizes;
}

// Rows filled left to right, each as tall as its first (tallest) region. False when they do not fit.
bool shelfPack(const std::vector<std::pair<int, int>>& sizes, const std::vector<std::size_t>& order, int texture,
               int pad, std::vector<Placed>& out) {
  out.assign(sizes.size(), {0, 0, 0, 0});
  int x = pad, y = pad, rowHeight = 0;
  for (std::size_t i : order) {
    const auto [w, h] = sizes[i];
    // Example with a texture of 64 and padding 3: widths 30 and 20 move x from 3 to 36 to 59, and
    // a width of 10 would then end at 72, so it opens a new row.
    if (x + w + pad > texture) {
      y += rowHeight + pad;
      x = pad;
      rowHeight = 0;
    }
    if (x + w + pad > texture || y + h + pad > texture) return false;
    out[i] = {x, y, w, h};
    x += w + pad;
    rowHeight = std::max(rowHeight, h);
  }
  return true;
}

}  // namespace

AircraftAtlas AircraftAtlas::pack(const std::vector<Request>& requests, int texturePixels, int paddingPixels) {
  AircraftAtlas atlas;
  atlas.texturePixels_ = texturePixels;
  // With the default padding of 3 this turns away textures of 12 pixels or less.
  if (requests.empty() || texturePixels <= 2 * paddingPixels + kMinRegionPixels) return atlas;
  const int limit = texturePixels - 2 * paddingPixels;

  std::vector<std::size_t> order(requests.size());
  std::iota(order.begin(), order.end(), 0);
  // Scaling, rounding and clamping never reverse two heights, so this one sort serves every trial
  // scale. Ties keep the request order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return requests[a].extent.y > requests[b].extent.y; });

  // The largest scale that packs: scales grow by bisection between one that fits and one that fails.
  float largest = 0.0f;
  for (const auto& r : requests) largest = std::max({largest, r.extent.x, r.extent.y});
  float lo = 0.0f;
  // Upper bound: the longest side fills the usable width. With 512 pixels, padding 3 and a longest
  // side of 10 this is 506 / 10 = 50.6.
  float hi = largest > 0.0f ? static_cast<float>(limit) / largest : 1.0f;
  std::vector<Placed> placed, best;
  // At scale 0 every region has the minimum size, so a failure here means that no scale can work.
  if (!shelfPack(sizesAt(requests, lo, limit), order, texturePixels, paddingPixels, best)) return atlas;
  if (shelfPack(sizesAt(requests, hi, limit), order, texturePixels, paddingPixels, placed)) {
    lo = hi;
    best = placed;
  } else {
    for (int iteration = 0; iteration < 24; ++iteration) {
      // Throughout the loop lo fits, hi fails and best holds the layout made at lo.
      const float mid = 0.5f * (lo + hi);
      if (shelfPack(sizesAt(requests, mid, limit), order, texturePixels, paddingPixels, placed)) {
        lo = mid;
        best = placed;
      } else {
        hi = mid;
      }
    }
  }
  atlas.scale_ = lo;
  const float inv = 1.0f / static_cast<float>(texturePixels);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Placed& p = best[i];
    atlas.regions_.push_back(
        {requests[i].part, eng::Rect(static_cast<float>(p.x) * inv, static_cast<float>(p.y) * inv,
                                     static_cast<float>(p.w) * inv, static_cast<float>(p.h) * inv)});
  }
  return atlas;
}

std::optional<eng::Rect> AircraftAtlas::region(std::string_view part) const {
  for (const Region& r : regions_)
    if (r.part == part) return r.rect;
  return std::nullopt;
}

}  // namespace content
