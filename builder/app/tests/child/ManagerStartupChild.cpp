// A builder start-up on an installation without any compiler, in a process of its own: the
// manager ends the program after its box, which is echoed to the standard error.
#include "BuilderInstallation.h"
#include "MessageBoxHook.h"
#include "ResourceProjectManager.h"

int main() {
    zvtest::BuilderInstallation installation({true, true, false, false});
    zvtest::MessageBoxHook boxes(true);
    ResourceProjectManager manager;
    manager.Init();
    return 0;
}
