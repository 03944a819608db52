#include "app/WindowMain.h"
#include "app/WindowStart.h"

namespace tarvoline {

// One executable: the window part is linked in.
int StartWindow(int argc, char* argv[]) {
    return RunWindow(argc, argv);
}

}  // namespace tarvoline
