/*
 * Waits in a coroutine, since start itself cannot suspend until frame end.
 */
#include "game/shell/VXFirstScene.h"

#include "game/shell/VXTools.h"

void VXFirstScene::start() { startCoroutine(loadFirst()); }

eng::Routine VXFirstScene::loadFirst() {
  co_await eng::endOfFrame();
  VXTools::LoadScene("");
}
