#include "app/shell.h"
#include "host/host.h"

int main() {
  host::BackendSelect(host::BackendKind::Sdl);
  int code;
  {
    Shell shell;
    code = shell.Run();
  }
  // 1000 is the ordinary quit; anything else is a failed start.
  return code == 1000 ? 0 : 1;
}
