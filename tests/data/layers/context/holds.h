// The context owning a battle object by its concrete type: upward.
#include "battle/stage.h"
#include "context/own.h"
#include "platform/graphics.h"
