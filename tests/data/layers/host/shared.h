// Shared host code reaching into a backend.
#include "host/headless.h"
#include "host/host.h"
