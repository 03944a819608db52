// The window part's one entry, as the program loads it at run time. Nothing else of the shared
// object is visible from outside.

#include "app/WindowModule.h"
#include "app/WindowMain.h"

extern "C" int tarvoline_window_main(int argc, char* argv[]) {
    return tarvoline::RunWindow(argc, argv);
}
