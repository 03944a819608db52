#include "settings/ProfileDocument.h"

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

std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines_.push_back({std::string(text.substr(start)), ""});
            break;
        }
        const std::size_t breakLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines_.push_back({std::string(text.substr(start, end - start)),
                          std::string(text.substr(end, breakLength))});
        start = end + breakLength;
    }
    if (!lines_.empty() && !lines_.front().lineBreak.empty()) {
        newLineBreak_ = lines_.front().lineBreak;
    }
}

std::optional<ProfileDocument::SectionRange> ProfileDocument::findSection(
    std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (!name || !SameName(*name, section)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end].text)) {
            ++end;
        }
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::findKey(const SectionRange& range,
                                                    std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const std::string_view line = lines_[i].text;
        const auto equals = EqualsSign(line);
        if (equals && SameName(line.substr(0, *equals), key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProfileDocument::value(std::string_view section,
                                                  std::string_view key) const {
    const auto range = findSection(section);
    if (!range) {
        return std::nullopt;
    }
    const auto line = findKey(*range, key);
    if (!line) {
        return std::nullopt;
    }
    const std::string_view text = lines_[*line].text;
    return std::string(StripQuotes(TrimBlanks(text.substr(*EqualsSign(text) + 1))));
}

void ProfileDocument::insertLine(std::size_t at, std::string text) {
    // The line before the new one may be a last line without a break.
    if (at > 0 && lines_[at - 1].lineBreak.empty()) {
        lines_[at - 1].lineBreak = newLineBreak_;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::move(text), newLineBreak_});
}

void ProfileDocument::setValue(std::string_view section, std::string_view key,
                               std::string_view value) {
    const auto range = findSection(section);
    if (!range) {
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        insertLine(lines_.size(), std::string(key) + "=" + std::string(value));
        return;
    }
    if (const auto line = findKey(*range, key)) {
        std::string& text = lines_[*line].text;
        const auto valueStart = text.find_first_not_of(kBlanks, *EqualsSign(text) + 1);
        text.replace(valueStart == std::string::npos ? text.size() : valueStart, std::string::npos,
                     value);
        return;
    }
    std::size_t after = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (EqualsSign(lines_[i].text)) {
            after = i;
        }
    }
    insertLine(after + 1, std::string(key) + "=" + std::string(value));
}

void ProfileDocument::removeKey(std::string_view section, std::string_view key) {
    const auto range = findSection(section);
    if (!range) {
        return;
    }
    if (const auto line = findKey(*range, key)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
    }
}

void ProfileDocument::removeSection(std::string_view section) {
    if (const auto range = findSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    }
}

std::string ProfileDocument::storedForm(std::string_view value) {
    if (StripQuotes(TrimBlanks(value)) == value) {
        return std::string(value);
    }
    return "\"" + std::string(value) + "\"";
}

std::string ProfileDocument::text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.lineBreak;
    }
    return text;
}

}  // namespace tarvoline
