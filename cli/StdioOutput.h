#pragma once

#include <cstdio>

#include "services/TextOutput.h"

namespace tarvoline {

// Text written through a C stream, with the stream's own buffering.
class StdioOutput final : public TextOutput {
  public:
    explicit StdioOutput(std::FILE* file) : file_(file) {}
    void write(std::string_view text) override;
    bool flush() override;

  private:
    std::FILE* file_;
};

// The program's standard output and error. Into a pipe or a file the output goes out in large
// blocks, not a write per line; a terminal still sees each line as it ends. Standard error is
// tied to standard output, so a message still follows the lines written before it.
class StdioStandardOutputs {
  public:
    StdioStandardOutputs();

    StdioStandardOutputs(const StdioStandardOutputs&) = delete;
    StdioStandardOutputs& operator=(const StdioStandardOutputs&) = delete;

    TextOutput& out() { return out_; }
    TextOutput& err() { return tiedErr_; }

  private:
    StdioOutput out_;
    StdioOutput err_;
    TiedOutput tiedErr_;
};

}  // namespace tarvoline
