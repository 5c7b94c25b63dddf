// A class sees the framework.
#include "character/character_base.h"
