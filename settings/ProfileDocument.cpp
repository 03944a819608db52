#include "settings/ProfileDocument.h"

#include <bit>
#include <cstring>

namespace tarvoline {

namespace {

constexpr std::string_view kBlanks = " \t";
// Room for the keys of a section looked into, as many as the program's own sections hold, so
// that its index is not grown key by key.
constexpr std::size_t kUsualKeyCount = 8;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Plain loops: every name compared and every value read is trimmed, and the names are short.
std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    std::size_t end = text.size();
    while (end > first && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(first, end - first);
}

char LowerAscii(char c) {
    return static_cast<unsigned char>(c - 'A') < 26 ? static_cast<char>(c | 0x20) : c;
}

// Names already without their blanks; bytes that are equal need no folding, and most are.
bool SameTrimmedName(std::string_view stored, std::string_view wanted) {
    if (stored.size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] != wanted[i] && LowerAscii(stored[i]) != LowerAscii(wanted[i])) {
            return false;
        }
    }
    return true;
}

bool SameName(std::string_view stored, std::string_view wanted) {
    return SameTrimmedName(TrimBlanks(stored), TrimBlanks(wanted));
}

// Equal for every two names that SameName takes for one (FNV-1a of the folded name).
std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : TrimBlanks(name)) {
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 16777619u;
    }
    return hash;
}

// The line's first character that is no blank, or 0 for a blank line. A plain loop: it runs for
// every line of the file.
char FirstNonBlank(std::string_view line) {
    for (const char c : line) {
        if (!IsBlank(c)) {
            return c;
        }
    }
    return 0;
}

// The name between "[" and "]" (or the end of the line) when the line is a section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    if (FirstNonBlank(line) != '[') {
        return std::nullopt;
    }
    line = TrimBlanks(line);
    line.remove_prefix(1);
    return line.substr(0, line.find(']'));
}

// Where the "=" of a key line is; nothing for headers, comments and lines without one.
std::optional<std::size_t> EqualsSign(std::string_view line) {
    const char first = FirstNonBlank(line);
    if (first == 0 || first == ';' || first == '[') {
        return std::nullopt;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return equals;
}

// Where the "=" of the line is when it is a key line of the name (given without its blanks).
std::optional<std::size_t> KeyLineEquals(std::string_view line, std::string_view trimmedKey) {
    const auto equals = EqualsSign(line);
    if (equals && SameTrimmedName(TrimBlanks(line.substr(0, *equals)), trimmedKey)) {
        return equals;
    }
    return std::nullopt;
}

std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string_view ValueOf(std::string_view line, std::size_t equals) {
    return StripQuotes(TrimBlanks(line.substr(equals + 1)));
}

struct TextLine {
    std::string_view text;
    std::string_view lineBreak;
};

// The first CR or LF from `at` on, or `last`. Eight bytes at a time: the test for a zero byte,
// on the bytes' difference from CR and from LF, marks the first of them exactly (a false mark
// can only follow a true one), so a file of millions of short lines is read a word at a time.
const char* LineEnd(const char* at, const char* const last) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    while (last - at >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        const std::uint64_t fromCr = word ^ (kOnes * '\r');
        const std::uint64_t fromLf = word ^ (kOnes * '\n');
        const std::uint64_t marks =
            (((fromCr - kOnes) & ~fromCr) | ((fromLf - kOnes) & ~fromLf)) & kHighBits;
        if (marks != 0) {
            if constexpr (std::endian::native == std::endian::little) {
                return at + std::countr_zero(marks) / 8;
            }
            break;
        }
        at += 8;
    }
    while (at != last && *at != '\r' && *at != '\n') {
        ++at;
    }
    return at;
}

// The line that starts at `at`; `at` moves on to the start of the next one.
[[gnu::always_inline]] inline TextLine NextLine(std::string_view text, std::size_t& at) {
    const char* const begin = text.data() + at;
    const char* const last = text.data() + text.size();
    const char* const end = LineEnd(begin, last);
    const std::size_t length = static_cast<std::size_t>(end - begin);
    std::size_t breakLength = 0;
    if (end != last) {
        breakLength = *end == '\r' && end + 1 != last && end[1] == '\n' ? 2 : 1;
    }
    const TextLine line{std::string_view(begin, length), std::string_view(end, breakLength)};
    at += length + breakLength;
    return line;
}

// The length of the line break at `at` when the line there is empty, else 0: the quick way past
// the blank lines that may fill a file.
std::size_t EmptyLineBreak(std::string_view text, std::size_t at) {
    if (text[at] == '\n') {
        return 1;
    }
    if (text[at] != '\r') {
        return 0;
    }
    return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string text) : text_(std::move(text)) {
    std::size_t at = 0;
    if (const TextLine first = NextLine(text_, at); !first.lineBreak.empty()) {
        newLineBreak_ = first.lineBreak;
    }
    // A header is a line whose first character that is no blank is "[": each "[" of the text is
    // one when only blanks stand between it and the start of its line. Looking for the brackets
    // passes over the key lines, which are most of the text, without reading them.
    at = 0;
    while (at < text_.size()) {
        const void* const bracket = std::memchr(text_.data() + at, '[', text_.size() - at);
        if (bracket == nullptr) {
            break;
        }
        std::size_t offset =
            static_cast<std::size_t>(static_cast<const char*>(bracket) - text_.data());
        at = offset + 1;
        while (offset > 0 && IsBlank(text_[offset - 1])) {
            --offset;
        }
        if (offset > 0 && text_[offset - 1] != '\r' && text_[offset - 1] != '\n') {
            continue;
        }
        at = offset;
        headers_.add(NameHash(*SectionName(NextLine(text_, at).text)), offset);
    }
    headers_.seal();
}

ProfileDocument::Section& ProfileDocument::indexed(std::size_t offset) const {
    const auto [place, isNew] = sections_.try_emplace(offset);
    Section& section = place->second;
    if (!isNew) {
        return section;
    }
    // A section is made in its place in the map; one left half-indexed would be taken for whole.
    try {
        section.begin = offset;
        section.keyLines.reserve(kUsualKeyCount);
        section.keys.reserve(kUsualKeyCount);
        std::size_t at = offset;
        NextLine(text_, at);
        section.insertAt = at;
        while (at < text_.size()) {
            if (const std::size_t breakLength = EmptyLineBreak(text_, at); breakLength > 0) {
                at += breakLength;
                continue;
            }
            const std::size_t start = at;
            const std::string_view line = NextLine(text_, at).text;
            const char first = FirstNonBlank(line);
            if (first == '[') {
                at = start;
                break;
            }
            if (first == ';') {
                continue;
            }
            if (const auto equals = line.find('='); equals != std::string_view::npos) {
                section.keys.add(NameHash(line.substr(0, equals)), section.keyLines.size());
                section.keyLines.push_back(KeyLine{static_cast<std::uint32_t>(start),
                                                   static_cast<std::uint32_t>(line.size())});
                section.insertAt = at;
            }
        }
        section.end = at;
        section.keys.seal();
    } catch (...) {
        sections_.erase(place);
        throw;
    }
    return section;
}

ProfileDocument::Section* ProfileDocument::find(std::string_view section) const {
    if (lastFound_.section != nullptr && !lastFound_.section->removed &&
        section == lastFound_.name) {
        return lastFound_.section;
    }
    Section* found = nullptr;
    headers_.visit(NameHash(section), [&](std::size_t offset) {
        std::size_t at = offset;
        if (!SameName(*SectionName(NextLine(text_, at).text), section)) {
            return false;
        }
        Section& candidate = indexed(offset);
        found = candidate.removed ? nullptr : &candidate;
        return found != nullptr;
    });
    for (auto added = addedSections_.begin(); found == nullptr && added != addedSections_.end();
         ++added) {
        if (!added->removed && SameName(*SectionName(added->addedHeader), section)) {
            found = &*added;
        }
    }
    if (found != nullptr) {
        lastFound_.name = section;
        lastFound_.section = found;
    }
    return found;
}

std::optional<ProfileDocument::FoundKey> ProfileDocument::findKey(Section& section,
                                                                  std::string_view key) const {
    key = TrimBlanks(key);
    std::optional<FoundKey> found;
    section.keys.visit(NameHash(key), [&](std::size_t place) {
        const KeyLine& keyLine = section.keyLines[place];
        const std::size_t offset = keyLine.offset;
        std::string_view line = std::string_view(text_).substr(offset, keyLine.length);
        if (const auto changed = section.changedLines.find(offset);
            changed != section.changedLines.end()) {
            if (!changed->second) {
                return false;
            }
            line = *changed->second;
        }
        if (const auto equals = KeyLineEquals(line, key)) {
            found = FoundKey{offset, nullptr, line, *equals};
        }
        return found.has_value();
    });
    if (found) {
        return found;
    }
    for (std::string& added : section.added) {
        if (const auto equals = KeyLineEquals(added, key)) {
            return FoundKey{0, &added, added, *equals};
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileDocument::value(std::string_view section,
                                                       std::string_view key) const {
    Section* found = find(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    const auto line = findKey(*found, key);
    if (!line) {
        return std::nullopt;
    }
    return ValueOf(line->line, line->equals);
}

void ProfileDocument::setValue(std::string_view section, std::string_view key,
                               std::string_view value) {
    Section* found = find(section);
    if (found == nullptr) {
        Section added;
        added.addedHeader = "[" + std::string(section) + "]";
        added.added.push_back(std::string(key) + "=" + std::string(value));
        addedSections_.push_back(std::move(added));
        return;
    }
    const auto line = findKey(*found, key);
    if (!line) {
        found->added.push_back(std::string(key) + "=" + std::string(value));
        return;
    }
    std::string text(line->line);
    const auto valueStart = text.find_first_not_of(kBlanks, line->equals + 1);
    text.replace(valueStart == std::string::npos ? text.size() : valueStart, std::string::npos,
                 value);
    if (line->added != nullptr) {
        *line->added = std::move(text);
    } else {
        found->changedLines[line->offset] = std::move(text);
    }
}

void ProfileDocument::removeKey(std::string_view section, std::string_view key) {
    Section* found = find(section);
    if (found == nullptr) {
        return;
    }
    const auto line = findKey(*found, key);
    if (!line) {
        return;
    }
    if (line->added != nullptr) {
        found->added.erase(found->added.begin() + (line->added - found->added.data()));
    } else {
        found->changedLines[line->offset] = std::nullopt;
    }
}

void ProfileDocument::removeSection(std::string_view section) {
    if (Section* found = find(section)) {
        found->removed = true;
    }
}

std::string ProfileDocument::storedForm(std::string_view value) {
    if (StripQuotes(TrimBlanks(value)) == value) {
        return std::string(value);
    }
    return "\"" + std::string(value) + "\"";
}

void ProfileDocument::write(const std::function<void(std::string_view)>& onPiece) const {
    // Whether the last byte handed out ends a line: an added line after a last line without a
    // break needs a break first.
    bool atLineStart = true;
    const auto piece = [&](std::string_view bytes) {
        if (!bytes.empty()) {
            onPiece(bytes);
            atLineStart = bytes.back() == '\n' || bytes.back() == '\r';
        }
    };
    const auto original = [&](std::size_t from, std::size_t to) {
        piece(std::string_view(text_).substr(from, to - from));
    };
    const auto addedLine = [&](std::string_view line) {
        if (!atLineStart) {
            piece(newLineBreak_);
        }
        piece(line);
        piece(newLineBreak_);
    };
    std::size_t at = 0;
    for (const auto& [offset, section] : sections_) {
        original(at, offset);
        if (section.removed) {
            at = section.end;
            continue;
        }
        at = offset;
        for (const auto& [lineOffset, changed] : section.changedLines) {
            original(at, lineOffset);
            at = lineOffset;
            const TextLine line = NextLine(text_, at);
            if (changed) {
                piece(*changed);
                piece(line.lineBreak);
            }
        }
        original(at, section.insertAt);
        at = section.insertAt;
        for (const std::string& line : section.added) {
            addedLine(line);
        }
    }
    original(at, text_.size());
    for (const Section& section : addedSections_) {
        if (section.removed) {
            continue;
        }
        addedLine(section.addedHeader);
        for (const std::string& line : section.added) {
            addedLine(line);
        }
    }
}

std::size_t ProfileDocument::size() const {
    std::size_t size = 0;
    write([&](std::string_view piece) { size += piece.size(); });
    return size;
}

std::string ProfileDocument::text() const {
    std::string out;
    out.reserve(size());
    write([&](std::string_view piece) { out += piece; });
    return out;
}

}  // namespace tarvoline
