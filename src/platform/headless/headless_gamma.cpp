#include "platform/headless/headless_gamma.h"
