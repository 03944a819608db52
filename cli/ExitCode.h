#pragma once

namespace tarvoline {

// What a command-line run tells the script that started it.
enum class ExitCode {
    // Everything asked for was made.
    Done = 0,
    // Something was left out: a name already there, a folder that does not exist, nothing to
    // create in.
    Skipped = 1,
    // Creating failed, or the command line was wrong.
    Failed = 2,
};

}  // namespace tarvoline
