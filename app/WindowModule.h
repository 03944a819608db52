#pragma once

namespace tarvoline {

// The shared object that holds the window part, and its one entry, which runs the window as
// RunWindow does.
inline constexpr char kWindowModuleFile[] = "tarvoline-window.so";
inline constexpr char kWindowEntry[] = "tarvoline_window_main";
using WindowEntry = int (*)(int argc, char* argv[]);

}  // namespace tarvoline

extern "C" __attribute__((visibility("default"))) int tarvoline_window_main(int argc, char* argv[]);
