#include "platform/headless/headless_screens.h"
