// The program uses only the game's folders.
#include "datakit/image.h"
#include "frontend/title.h"
#include "loose.h"
