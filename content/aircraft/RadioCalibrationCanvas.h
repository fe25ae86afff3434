#pragma once
// The prefab "RADIO_CALIBRATION_CANVAS": the USB-transmitter calibration wizard that the flight HUD
// opens from its transmitter button. One screen-space canvas above the HUD with a controller page,
// four axis pages, a test page and a close button (Escape closes too).

namespace eng {
class Resources;
}

namespace content {

inline constexpr const char* kRadioCalibrationCanvas = "RADIO_CALIBRATION_CANVAS";
// Draws above the flight HUD.
inline constexpr int kRadioCalibrationSortingOrder = 500;

void registerRadioCalibrationCanvas(eng::Resources& resources);

}  // namespace content
