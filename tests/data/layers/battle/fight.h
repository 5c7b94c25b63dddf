// The battle may use a class, never a front-end scene.
#include "characters/bix/bix.h"
#include "frontend/menu.h"
