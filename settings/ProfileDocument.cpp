#include "settings/ProfileDocument.h"

#include <algorithm>

namespace tarvoline {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view stored, std::string_view wanted) {
    stored = TrimBlanks(stored);
    wanted = TrimBlanks(wanted);
    if (stored.size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (LowerAscii(stored[i]) != LowerAscii(wanted[i])) {
            return false;
        }
    }
    return true;
}

// Equal for every two names that SameName takes for one (FNV-1a of the folded name).
std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : TrimBlanks(name)) {
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 16777619u;
    }
    return hash;
}

// The name between "[" and "]" (or the end of the line) when the line is a section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    return line.substr(0, line.find(']'));
}

// Where the "=" of a key line is; nothing for headers, comments and lines without one.
std::optional<std::size_t> EqualsSign(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') {
        return std::nullopt;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return equals;
}

bool IsKeyLine(std::string_view line, std::string_view key) {
    const auto equals = EqualsSign(line);
    return equals && SameName(line.substr(0, *equals), key);
}

std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string ValueOf(std::string_view line) {
    return std::string(StripQuotes(TrimBlanks(line.substr(*EqualsSign(line) + 1))));
}

struct TextLine {
    std::string_view text;
    std::string_view lineBreak;
};

// The line that starts at `at`; `at` moves on to the start of the next one.
TextLine NextLine(std::string_view text, std::size_t& at) {
    const auto end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
        const TextLine line{text.substr(at), {}};
        at = text.size();
        return line;
    }
    const std::size_t breakLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    const TextLine line{text.substr(at, end - at), text.substr(end, breakLength)};
    at = end + breakLength;
    return line;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string text) : text_(std::move(text)) {
    std::size_t at = 0;
    while (at < text_.size()) {
        const std::size_t offset = at;
        const TextLine line = NextLine(text_, at);
        if (offset == 0 && !line.lineBreak.empty()) {
            newLineBreak_ = line.lineBreak;
        }
        if (const auto name = SectionName(line.text)) {
            headers_.push_back({NameHash(*name), offset});
        }
    }
    // Stable, so that sections of one name stay in the file's order and the first one wins.
    std::stable_sort(headers_.begin(), headers_.end(),
                     [](const Header& a, const Header& b) { return a.nameHash < b.nameHash; });
}

std::optional<ProfileDocument::Found> ProfileDocument::find(std::string_view section) const {
    const std::uint32_t hash = NameHash(section);
    auto header = std::lower_bound(
        headers_.begin(), headers_.end(), hash,
        [](const Header& entry, std::uint32_t wanted) { return entry.nameHash < wanted; });
    for (; header != headers_.end() && header->nameHash == hash; ++header) {
        std::size_t at = header->offset;
        if (!SameName(*SectionName(NextLine(text_, at).text), section)) {
            continue;
        }
        const auto changed = changed_.find(header->offset);
        if (changed == changed_.end()) {
            return Found{nullptr, header->offset};
        }
        if (!changed->second.removed) {
            return Found{&changed->second, header->offset};
        }
    }
    for (const ChangedSection& added : added_) {
        if (!added.removed && SameName(*SectionName(added.lines.front().text), section)) {
            return Found{&added, 0};
        }
    }
    return std::nullopt;
}

ProfileDocument::ChangedSection& ProfileDocument::copyOut(std::size_t offset) {
    ChangedSection section;
    std::size_t at = offset;
    while (at < text_.size()) {
        const std::size_t start = at;
        const TextLine line = NextLine(text_, at);
        if (start != offset && SectionName(line.text)) {
            at = start;
            break;
        }
        section.lines.push_back({std::string(line.text), std::string(line.lineBreak)});
    }
    section.end = at;
    return changed_.emplace(offset, std::move(section)).first->second;
}

ProfileDocument::ChangedSection* ProfileDocument::changeable(std::string_view section) {
    const auto found = find(section);
    if (!found) {
        return nullptr;
    }
    if (found->changed != nullptr) {
        // find hands out const sections; this document is not const.
        return const_cast<ChangedSection*>(found->changed);
    }
    return &copyOut(found->offset);
}

std::optional<std::string> ProfileDocument::value(std::string_view section,
                                                  std::string_view key) const {
    const auto found = find(section);
    if (!found) {
        return std::nullopt;
    }
    if (found->changed != nullptr) {
        const std::vector<Line>& lines = found->changed->lines;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (IsKeyLine(lines[i].text, key)) {
                return ValueOf(lines[i].text);
            }
        }
        return std::nullopt;
    }
    std::size_t at = found->offset;
    NextLine(text_, at);
    while (at < text_.size()) {
        const std::string_view line = NextLine(text_, at).text;
        if (SectionName(line)) {
            break;
        }
        if (IsKeyLine(line, key)) {
            return ValueOf(line);
        }
    }
    return std::nullopt;
}

void ProfileDocument::insertLine(std::vector<Line>& lines, std::size_t at, std::string text) const {
    // The line before the new one may be a last line without a break.
    if (at > 0 && lines[at - 1].lineBreak.empty()) {
        lines[at - 1].lineBreak = newLineBreak_;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 Line{std::move(text), newLineBreak_});
}

void ProfileDocument::setValue(std::string_view section, std::string_view key,
                               std::string_view value) {
    ChangedSection* changed = changeable(section);
    if (changed == nullptr) {
        ChangedSection added;
        insertLine(added.lines, 0, "[" + std::string(section) + "]");
        insertLine(added.lines, 1, std::string(key) + "=" + std::string(value));
        added_.push_back(std::move(added));
        return;
    }
    std::vector<Line>& lines = changed->lines;
    std::size_t after = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string& text = lines[i].text;
        if (IsKeyLine(text, key)) {
            const auto valueStart = text.find_first_not_of(kBlanks, *EqualsSign(text) + 1);
            text.replace(valueStart == std::string::npos ? text.size() : valueStart,
                         std::string::npos, value);
            return;
        }
        if (EqualsSign(text)) {
            after = i;
        }
    }
    insertLine(lines, after + 1, std::string(key) + "=" + std::string(value));
}

void ProfileDocument::removeKey(std::string_view section, std::string_view key) {
    ChangedSection* changed = changeable(section);
    if (changed == nullptr) {
        return;
    }
    std::vector<Line>& lines = changed->lines;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (IsKeyLine(lines[i].text, key)) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void ProfileDocument::removeSection(std::string_view section) {
    if (ChangedSection* changed = changeable(section)) {
        changed->lines.clear();
        changed->removed = true;
    }
}

std::string ProfileDocument::storedForm(std::string_view value) {
    if (StripQuotes(TrimBlanks(value)) == value) {
        return std::string(value);
    }
    return "\"" + std::string(value) + "\"";
}

std::string ProfileDocument::text() const {
    const auto append = [](std::string& out, const ChangedSection& section) {
        for (const Line& line : section.lines) {
            out += line.text;
            out += line.lineBreak;
        }
    };
    std::string out;
    out.reserve(text_.size());
    std::size_t at = 0;
    for (const auto& [offset, section] : changed_) {
        out.append(text_, at, offset - at);
        append(out, section);
        at = section.end;
    }
    out.append(text_, at);
    for (const ChangedSection& section : added_) {
        if (section.removed) {
            continue;
        }
        // The file's last line may have no break.
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') {
            out += newLineBreak_;
        }
        append(out, section);
    }
    return out;
}

}  // namespace tarvoline
