#pragma once
// A private X server for one windowed test: starts `Xvfb -screen 0 WxHx24` on a display number it
// picks itself (-displayfd), points DISPLAY at it while it lives and stops it on destruction. When
// Xvfb is missing or does not come up, running() is false and error() says why (tests then skip).

#include <sys/types.h>

#include <string>

namespace balsa::test {

class XvfbDisplay {
 public:
  explicit XvfbDisplay(int width = 1280, int height = 720);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool running() const { return pid_ > 0 && !display_.empty(); }
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
  std::string savedDisplay_;
  bool hadDisplay_ = false;
  std::string savedWayland_;
  bool hadWayland_ = false;
};

}  // namespace balsa::test
