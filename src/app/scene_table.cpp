#include "app/shell.h"

void ScenesCreate(Shell& shell) {
  // No scene exists yet: the table stays empty and the main loop only waits
  // for frames and handles messages.
  (void)shell;
}
