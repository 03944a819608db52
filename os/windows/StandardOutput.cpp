#include "os/windows/StandardOutput.h"

#include <cerrno>
#include <string_view>

#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

constexpr std::size_t kFileBlock = 64 * 1024;
// Far below the size of the console's own buffer for one call.
constexpr std::size_t kConsoleChunk = 8 * 1024;

// The length of text without a UTF-8 sequence cut at its end.
std::size_t WholeCharacters(const std::string& text) {
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

std::string WithCrLf(const std::string& text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') {
            lines += '\r';
        }
        lines += c;
    }
    return lines;
}

// The narrow text of a code page; "?" for what it lacks, never a look-alike that would name
// another folder.
std::string InCodePage(const std::wstring& wide, UINT codePage) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    DWORD flags = WC_NO_BEST_FIT_CHARS;
    const char* fallback = "?";
    int length =
        ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, fallback, nullptr);
    if (length <= 0) {
        // The code pages that take neither the flag nor a fallback character.
        flags = 0;
        fallback = nullptr;
        length =
            ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    }
    if (length <= 0) {
        return {};
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), size, narrow.data(), length, fallback,
                          nullptr);
    return narrow;
}

void SetErrno(DWORD error) {
    switch (error) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
            errno = EPIPE;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            errno = ENOSPC;
            break;
        default:
            errno = EIO;
            break;
    }
}

}  // namespace

OutputTarget TargetOf(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return OutputTarget::Nowhere;
    }
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        return OutputTarget::Console;
    }
    // A device such as NUL counts as a file: a script chose to send the output there.
    switch (::GetFileType(handle)) {
        case FILE_TYPE_DISK:
        case FILE_TYPE_PIPE:
        case FILE_TYPE_CHAR:
            return OutputTarget::FileOrPipe;
        default:
            return OutputTarget::Nowhere;
    }
}

bool NobodyReadsOutput() {
    return TargetOf(::GetStdHandle(STD_OUTPUT_HANDLE)) == OutputTarget::Nowhere &&
           TargetOf(::GetStdHandle(STD_ERROR_HANDLE)) == OutputTarget::Nowhere;
}

HandleOutput::HandleOutput(HANDLE handle, bool utf8)
    : handle_(handle), target_(TargetOf(handle)), codePage_(CP_UTF8) {
    if (!utf8) {
        const UINT console = ::GetConsoleOutputCP();
        codePage_ = console != 0 ? console : ::GetACP();
    }
}

HandleOutput::~HandleOutput() {
    flush();
}

void HandleOutput::write(std::string_view text) {
    if (failed_) {
        return;
    }
    pending_.append(text);
    const bool due = target_ == OutputTarget::Console ? text.find('\n') != std::string_view::npos
                                                      : pending_.size() >= kFileBlock;
    if (due && !writePending(false)) {
        failed_ = true;
    }
}

bool HandleOutput::flush() {
    if (!failed_ && !writePending(true)) {
        failed_ = true;
    }
    return !failed_;
}

bool HandleOutput::writePending(bool whole) {
    std::size_t end = WholeCharacters(pending_);
    if (!whole && target_ == OutputTarget::Console) {
        const std::size_t lineEnd = pending_.rfind('\n', end == 0 ? 0 : end - 1);
        end = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    }
    if (end == 0) {
        return true;
    }
    const std::string text = WithCrLf(pending_.substr(0, end));
    pending_.erase(0, end);
    switch (target_) {
        case OutputTarget::Console:
            return writeConsole(text);
        case OutputTarget::FileOrPipe:
            return writeFile(codePage_ == CP_UTF8 ? text : InCodePage(ToWide(text), codePage_));
        case OutputTarget::Nowhere:
            break;
    }
    return true;
}

bool HandleOutput::writeConsole(const std::string& text) {
    const std::wstring wide = ToWide(text);
    std::size_t at = 0;
    while (at < wide.size()) {
        std::size_t count = std::min(kConsoleChunk, wide.size() - at);
        // A pair of surrogates stays in one call.
        if (at + count < wide.size() && IS_HIGH_SURROGATE(wide[at + count - 1])) {
            --count;
        }
        DWORD written = 0;
        if (!::WriteConsoleW(handle_, wide.data() + at, static_cast<DWORD>(count), &written,
                             nullptr) ||
            written == 0) {
            SetErrno(::GetLastError());
            return false;
        }
        at += written;
    }
    return true;
}

bool HandleOutput::writeFile(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min(text.size() - at, kFileBlock));
        if (!::WriteFile(handle_, text.data() + at, count, &written, nullptr) || written == 0) {
            SetErrno(::GetLastError());
            return false;
        }
        at += written;
    }
    return true;
}

StandardOutputs::StandardOutputs(bool utf8)
    : out_(::GetStdHandle(STD_OUTPUT_HANDLE), utf8),
      err_(::GetStdHandle(STD_ERROR_HANDLE), utf8),
      tiedErr_(err_, out_) {}

}  // namespace tarvoline
