#include "engine/core/Log.h"

int main() {
  eng::log::info("balsa");
  return 0;
}
