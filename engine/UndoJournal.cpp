#include "engine/UndoJournal.h"

#include <charconv>

#include "base/Failure.h"
#include "services/OwnFailure.h"

namespace tarvoline {

namespace {

constexpr std::string_view kVersionLine = "tarvoline undo journal 1";
constexpr char kHexDigits[] = "0123456789abcdef";

bool NeedsEscape(unsigned char byte) {
    return byte == '%' || byte < 0x20 || byte == 0x7f;
}

std::string Escaped(std::string_view path) {
    std::string text;
    text.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            text += '%';
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xf];
        } else {
            text += c;
        }
    }
    return text;
}

[[noreturn]] void FailFormat(std::size_t line) {
    throw OwnReason("engine", "reason.notAnUndoJournal", {std::to_string(line)});
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string Unescaped(std::string_view text, std::size_t line) {
    std::string path;
    path.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            if (NeedsEscape(static_cast<unsigned char>(text[at]))) {
                FailFormat(line);
            }
            path += text[at];
            continue;
        }
        const int high = at + 2 < text.size() ? HexValue(text[at + 1]) : -1;
        const int low = at + 2 < text.size() ? HexValue(text[at + 2]) : -1;
        if (high < 0 || low < 0) {
            FailFormat(line);
        }
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return path;
}

std::uint64_t HexNumber(std::string_view& rest, std::size_t line) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16);
    if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() ||
        *end != ' ') {
        FailFormat(line);
    }
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()) + 1);
    return value;
}

}  // namespace

std::string FormatUndoJournal(const std::vector<MadeFolder>& folders) {
    std::string text(kVersionLine);
    text += '\n';
    char number[17];
    for (const MadeFolder& folder : folders) {
        for (const std::uint64_t value :
             {folder.identity.volume, folder.identity.file, folder.identity.birth}) {
            const auto end = std::to_chars(number, number + sizeof number, value, 16).ptr;
            text.append(number, end);
            text += ' ';
        }
        text += Escaped(folder.path);
        text += '\n';
    }
    return text;
}

std::vector<MadeFolder> ParseUndoJournal(std::string_view text) {
    std::vector<MadeFolder> folders;
    std::size_t line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            FailFormat(line);
        }
        std::string_view rest = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line == 1) {
            if (rest != kVersionLine) {
                FailFormat(line);
            }
            continue;
        }
        MadeFolder folder;
        folder.identity.volume = HexNumber(rest, line);
        folder.identity.file = HexNumber(rest, line);
        folder.identity.birth = HexNumber(rest, line);
        folder.path = Unescaped(rest, line);
        if (folder.path.empty()) {
            FailFormat(line);
        }
        folders.push_back(std::move(folder));
    }
    if (line == 0) {
        FailFormat(1);
    }
    return folders;
}

void UndoJournal::record(const std::vector<MadeFolder>& run) {
    if (run.empty()) {
        return;
    }
    hold().replace(run);
}

std::vector<MadeFolder> UndoJournal::Held::read() {
    const std::string& path = journal_.path_;
    if (journal_.guard_.ownedByAnotherUser(path)) {
        throw OwnReason(path, "engine", "reason.anotherUsersFile");
    }
    const std::optional<std::string> text = journal_.store_.read(path);
    if (!text) {
        return {};
    }
    try {
        return ParseUndoJournal(*text);
    } catch (const Failure& failure) {
        throw failure.about(path);
    }
}

void UndoJournal::Held::replace(const std::vector<MadeFolder>& folders) {
    journal_.store_.overwrite(journal_.path_, FormatUndoJournal(folders));
}

}  // namespace tarvoline
