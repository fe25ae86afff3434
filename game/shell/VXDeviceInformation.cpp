/*
 * Gathers facts about the machine from small system files, POSIX calls and the engine, and turns
 * them into one block of log text. The helpers answer with a fixed fallback when their source
 * gives nothing, so a missing file costs one value and not the whole entry. collect sets these
 * answers beside constants in a fixed order, and logText joins them. No state is kept, so each
 * call reads everything afresh.
 */
#include "game/shell/VXDeviceInformation.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TextFormat.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/shell/VX_STATICS.h"

namespace {

// The first line of a small system file, trimmed; `fallback` when it cannot be read.
std::string firstLine(const char* path, const char* fallback) {
  std::ifstream in(path);
  std::string line;
  // An empty file ends here just like one that did not open, since getline fails when there is
  // nothing to read.
  if (!in || !std::getline(in, line)) return fallback;
  line = eng::text::trim(line);
  return line.empty() ? fallback : line;
}

// Stops at the first line that starts with "model name" and returns what follows its colon. With
// several cores the line repeats, and the first one is enough. A cpuinfo without such a line gives
// "Unknown".
std::string processorType() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) {
      const std::size_t colon = line.find(':');
      if (colon != std::string::npos) return eng::text::trim(line.substr(colon + 1));
    }
  }
  return "Unknown";
}

std::string processorFrequencyMHz() {
  const std::string khz = firstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "");
  // The kernel states this value in kHz, so whole division by 1000 gives MHz: 3600000 becomes
  // "3600". Text that does not parse as a number ends in "0".
  if (auto v = eng::text::parseLong(khz)) return std::to_string(*v / 1000);
  return "0";
}

std::string systemMemoryMB() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf returns -1 for a value it cannot tell, and the product below would then be
  // meaningless.
  if (pages <= 0 || pageSize <= 0) return "0";
  // Widened before multiplying, so a 32-bit long cannot overflow: 4194304 pages of 4096 bytes give
  // 16384 MB.
  return std::to_string(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string batteryLevel() {
  const std::string percent = firstLine("/sys/class/power_supply/BAT0/capacity", "");
  // The file holds a percentage while the entry is a fraction of 1, so 85 is passed on as 0.85.
  // "-1" stands for no readable battery.
  if (auto v = eng::text::parseInt(percent)) return eng::text::formatFloat(static_cast<float>(*v) / 100.0f);
  return "-1";
}

std::string hostName() {
  char name[256] = {};
  // One byte less than the array is offered, so the zeroed last byte still ends the name if
  // gethostname cuts it short without a terminator.
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "Unknown";
  return name;
}

std::string operatingSystem() {
  utsname u{};
  if (::uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string graphicsDeviceName() {
  eng::RenderSystem* render = eng::RenderSystem::find();
  // Without a render system the name is "null", which collect treats like any backend other than
  // "opengl".
  return render ? render->backend().name() : "null";
}

bool audioSupported() {
  eng::AudioSystem* audio = eng::AudioSystem::tryCurrent();
  return audio && audio->activeBackend() == eng::AudioSystem::Backend::OpenAl;
}

}  // namespace

std::vector<VXDeviceInformation::Property> VXDeviceInformation::collect() {
  const std::string graphics = graphicsDeviceName();
  // This comparison decides the graphics entries that differ by backend. Their figures are
  // constants chosen by it, not values asked of the driver.
  const bool gl = graphics == "opengl";
  const auto yes = [](bool v) { return eng::text::formatBool(v); };
  const bool mobile = VX_STATICS::getDevice() == VX_STATICS::DEVICE::MOBILE;
  return {
      {"batteryLevel", batteryLevel()},
      {"batteryStatus", firstLine("/sys/class/power_supply/BAT0/status", "Unknown")},
      {"copyTextureSupport", gl ? "Basic, Copy3D, DifferentTypes, TextureToRT, RTToTexture" : "None"},
      {"deviceModel", firstLine("/sys/devices/virtual/dmi/id/product_name", "PC")},
      {"deviceName", hostName()},
      {"deviceType", mobile ? "Handheld" : "Desktop"},
      {"graphicsDeviceID", "0"},
      {"graphicsDeviceName", graphics},
      {"graphicsDeviceType", gl ? "OpenGLCore" : "Null"},
      {"graphicsDeviceVendor", firstLine("/sys/class/drm/card0/device/vendor", "Unknown")},
      {"graphicsDeviceVendorID", "0"},
      {"graphicsDeviceVersion", gl ? "OpenGL 3.3" : "Null"},
      {"graphicsMemorySize", "0"},
      {"graphicsMultiThreaded", yes(false)},
      {"graphicsShaderLevel", gl ? "33" : "0"},
      {"graphicsUVStartsAtTop", yes(false)},
      {"maxCubemapSize", gl ? "16384" : "0"},
      {"maxTextureSize", "16384"},
      {"npotSupport", "Full"},
      {"operatingSystem", operatingSystem()},
      {"operatingSystemFamily", "Linux"},
      {"processorCount", std::to_string(std::thread::hardware_concurrency())},
      {"processorFrequency", processorFrequencyMHz()},
      {"processorType", processorType()},
      {"supportedRenderTargetCount", gl ? "8" : "1"},
      {"supports2DArrayTextures", yes(gl)},
      {"supports3DTextures", yes(gl)},
      {"supportsCubemapArrayTextures", yes(false)},
      {"supports32bitsIndexBuffer", yes(true)},
      {"supportsAccelerometer", yes(false)},
      {"supportsAsyncCompute", yes(false)},
      {"supportsAsyncGPUReadback", yes(false)},
      {"supportsAudio", yes(audioSupported())},
      {"supportsComputeShaders", yes(false)},
      {"supportsShadows", yes(gl)},
      {"supportsSparseTextures", yes(false)},
      {"supportsTextureWrapMirrorOnce", yes(gl)},
      {"supportsVibration", yes(false)},
      {"systemMemorySize", systemMemoryMB()},
      {"unsupportedIdentifier", "n/a"},
      {"usesReversedZBuffer", yes(false)},
      {"screen", std::to_string(eng::Screen::width()) + "x" + std::to_string(eng::Screen::height())},
      {"version", eng::Application::version()},
  };
}

std::string VXDeviceInformation::logText() {
  std::string text = "[VXLoadingScene] Device information";
  // Every pair brings its own leading line break, so the text follows the order of collect and
  // ends without an empty line.
  for (const auto& [name, value] : collect()) text += "\n" + name + ": " + value;
  return text;
}
