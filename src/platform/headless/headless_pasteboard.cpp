#include "platform/headless/headless_pasteboard.h"
