#include "cli/Usage.h"

#include "cli/CommandLineText.h"

namespace tarvoline {

// Each system's help lists only what works there: Windows has no file managers to set up, and
// only Windows writes in a code page that --utf-8 can override.
std::string Usage() {
    std::string usage = std::string(CommandLineText("help.synopsis")) + '\n';
#ifndef _WIN32
    usage += std::string(CommandLineText("help.synopsis-setup")) + '\n';
#endif
    usage += std::string(CommandLineText("help.commands")) + '\n';
#ifdef _WIN32
    usage += std::string(CommandLineText("help.utf-8")) + '\n';
#endif
    usage += std::string(CommandLineText("help.options-end")) + "\n\n";
#ifdef _WIN32
    usage += CommandLineText("help.console-output");
#else
    usage += CommandLineText("help.file-managers");
#endif
    usage += "\n\n" + std::string(CommandLineText("help.undo")) + '\n';
    return usage;
}

}  // namespace tarvoline
