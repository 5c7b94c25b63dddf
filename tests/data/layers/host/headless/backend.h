// A backend may use its own header.
#include "host/headless.h"
