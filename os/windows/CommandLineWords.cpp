#include "os/windows/CommandLineWords.h"

#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// The end of the program's name: up to the next quote when it starts with one, else up to the
// first blank. Backslashes in it are as written.
std::size_t ProgramNameEnd(std::wstring_view line) {
    if (!line.empty() && line.front() == L'"') {
        const std::size_t quote = line.find(L'"', 1);
        return quote == std::wstring_view::npos ? line.size() : quote + 1;
    }
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    return end;
}

// True when only blanks follow at.
bool EndsAfter(std::wstring_view line, std::size_t at) {
    for (std::size_t next = at + 1; next < line.size(); ++next) {
        if (!IsBlank(line[next])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> CommandLineWords(std::wstring_view line) {
    std::vector<std::string> words;
    const std::size_t nameEnd = ProgramNameEnd(line);
    std::wstring name(line.substr(0, nameEnd));
    if (!name.empty() && name.front() == L'"') {
        name = name.substr(1, name.size() - (name.size() > 1 && name.back() == L'"' ? 2 : 1));
    }
    words.push_back(FromWide(name));

    std::size_t at = nameEnd;
    while (true) {
        while (at < line.size() && IsBlank(line[at])) {
            ++at;
        }
        if (at >= line.size()) {
            break;
        }
        std::wstring word;
        bool quoted = false;
        while (at < line.size() && (quoted || !IsBlank(line[at]))) {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == L'\\') {
                ++backslashes;
                ++at;
            }
            if (at >= line.size() || line[at] != L'"') {
                word.append(backslashes, L'\\');
                if (at < line.size() && backslashes == 0) {
                    word += line[at++];
                }
                continue;
            }
            // A quote after backslashes: each pair is one backslash, and an odd one out makes
            // the quote a character of the word.
            if (backslashes % 2 == 1) {
                if (quoted && EndsAfter(line, at)) {
                    word.append(backslashes, L'\\');
                    quoted = false;
                } else {
                    word.append(backslashes / 2, L'\\');
                    word += L'"';
                }
                ++at;
                continue;
            }
            word.append(backslashes / 2, L'\\');
            if (quoted && at + 1 < line.size() && line[at + 1] == L'"') {
                // "" inside quotes is a quote of the word.
                word += L'"';
                at += 2;
                continue;
            }
            quoted = !quoted;
            ++at;
        }
        words.push_back(FromWide(word));
    }
    return words;
}

std::wstring_view TextAfterProgramName(std::wstring_view line) {
    return line.substr(ProgramNameEnd(line));
}

}  // namespace tarvoline
