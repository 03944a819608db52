#pragma once

#include <windows.h>

#include <streambuf>
#include <string>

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
// ends, a file or pipe large blocks.
class HandleOutputBuffer final : public std::streambuf {
  public:
    HandleOutputBuffer(HANDLE handle, bool utf8);
    ~HandleOutputBuffer() override;

    HandleOutputBuffer(const HandleOutputBuffer&) = delete;
    HandleOutputBuffer& operator=(const HandleOutputBuffer&) = delete;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    // Writes what is pending up to its last line break (or all of it when whole), keeping a
    // character cut at the end for the next write. False when the handle refused it.
    bool write(bool whole);
    bool writeConsole(const std::string& text);
    bool writeFile(const std::string& text);

    HANDLE handle_;
    OutputTarget target_;
    UINT codePage_;
    std::string pending_;
};

// std::cout and std::cerr through HandleOutputBuffer for as long as it lives.
class StandardStreams {
  public:
    explicit StandardStreams(bool utf8);
    ~StandardStreams();

    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

  private:
    HandleOutputBuffer out_;
    HandleOutputBuffer err_;
    std::streambuf* oldOut_;
    std::streambuf* oldErr_;
};

}  // namespace tarvoline
