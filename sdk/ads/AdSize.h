#pragma once
// A banner's size in density-independent points (160 per inch).

namespace sdk::ads {

struct AdSize {
  int width = 320;
  int height = 50;

  // The anchored adaptive size for the screen's present orientation at its full width: an eighth of
  // the width, between 50 and 90 points high.
  static AdSize fullWidthAdaptive();
  // Height on the present screen in pixels.
  float heightInPixels() const;
};

}  // namespace sdk::ads
