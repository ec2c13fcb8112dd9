#include "platform/headless/headless_keyboard.h"
