#include "cli/StdioOutput.h"

#include <unistd.h>

namespace tarvoline {

namespace {

constexpr std::size_t kOutputBlock = 64 * 1024;

}  // namespace

void StdioOutput::write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file_);
}

bool StdioOutput::flush() {
    return std::fflush(file_) == 0 && std::ferror(file_) == 0;
}

StdioStandardOutputs::StdioStandardOutputs() : out_(stdout), err_(stderr), tiedErr_(err_, out_) {
    if (::isatty(STDOUT_FILENO) == 0) {
        std::setvbuf(stdout, nullptr, _IOFBF, kOutputBlock);
    }
}

}  // namespace tarvoline
