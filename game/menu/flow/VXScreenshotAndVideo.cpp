#include "game/menu/flow/VXScreenshotAndVideo.h"
