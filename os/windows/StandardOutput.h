#pragma once

#include <windows.h>

#include <string>

#include "services/TextOutput.h"

namespace tarvoline {

// Where a standard handle leads. No handle, or one of no known kind, leads nowhere; the NUL
// device is written to as a file is.
enum class OutputTarget { Nowhere, Console, FileOrPipe };
OutputTarget TargetOf(HANDLE handle);

// True when neither standard output nor standard error reaches anybody: a window program that
// Explorer started, or a program started without a console.
bool NobodyReadsOutput();

// The program's UTF-8 text written to one handle as Windows' own commands write: to a console
// through the wide-character calls, whatever its code page; to a file or pipe in the console's
// output code page, or the ANSI code page without a console, or in UTF-8 when asked. A character
// the code page lacks goes out as "?"; a line ends in CR LF. A console gets each line as it
// ends, a file or pipe large blocks. Once the handle has refused a write, nothing more is
// written.
class HandleOutput final : public TextOutput {
  public:
    HandleOutput(HANDLE handle, bool utf8);
    ~HandleOutput() override;

    HandleOutput(const HandleOutput&) = delete;
    HandleOutput& operator=(const HandleOutput&) = delete;

    void write(std::string_view text) override;
    bool flush() override;

  private:
    // Writes what is pending up to its last line break (or all of it when whole), keeping a
    // character cut at the end for the next write. False when the handle refused it.
    bool writePending(bool whole);
    bool writeConsole(const std::string& text);
    bool writeFile(const std::string& text);

    HANDLE handle_;
    OutputTarget target_;
    UINT codePage_;
    std::string pending_;
    bool failed_ = false;
};

// The program's standard output and error. Standard error is tied to standard output, so a
// message still follows the lines written before it.
class StandardOutputs {
  public:
    explicit StandardOutputs(bool utf8);

    StandardOutputs(const StandardOutputs&) = delete;
    StandardOutputs& operator=(const StandardOutputs&) = delete;

    TextOutput& out() { return out_; }
    TextOutput& err() { return tiedErr_; }

  private:
    HandleOutput out_;
    HandleOutput err_;
    TiedOutput tiedErr_;
};

}  // namespace tarvoline
