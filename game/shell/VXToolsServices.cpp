/*
 * Default start-up that reports success at once, if a callback was given.
 */
#include "game/shell/VXToolsServices.h"

void VXToolsServices::startOnlineServices(const std::string& environment,
                                          std::function<void(const std::string&)> done) {
  (void)environment;
  if (done) done("");
}
