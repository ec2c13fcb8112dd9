#include "platform/headless/headless_responders.h"
