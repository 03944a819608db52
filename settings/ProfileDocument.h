#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvoline {

// An initialization file held in memory as the file's own text, so that writing a value changes
// that one line and hands every other byte of the file back unchanged.
//
// Reading follows Windows: a line ends at CR, LF or CRLF; a line starting with "[" names a
// section (up to "]"); in a section, a line with "=" is a key; a line starting with ";" is a
// comment. Names are compared without regard to ASCII case and to the spaces and tabs around
// them. A value loses the spaces and tabs around it and then one pair of matching quotes. Only
// the first section of a name is consulted, and in it the first key of a name.
//
// The sections are found through an index of their headers made in one pass, so a look-up reads
// only the lines of its own section, however many other sections the file holds. A section is
// copied out as lines only when it is changed; the text of every other section stays one piece.
class ProfileDocument final {
  public:
    // The empty document of a file that does not exist yet; lines added to it end in CRLF.
    ProfileDocument() = default;
    explicit ProfileDocument(std::string text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the key's value in its line, keeping the line up to the value, or adds the key
    // after the last key line of the section (just after its header when it has no key), or adds
    // the section with the key at the end of the file. Added lines take the line break of the
    // file's first line. The value is written as given: a caller that lets a line break through
    // changes the file's structure.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key's line; nothing when there is no such key.
    void removeKey(std::string_view section, std::string_view key);
    // Removes the section's header and every line up to the next section.
    void removeSection(std::string_view section);

    std::string text() const;

    // What to write after "=" so that the value reads back exactly as given: the value itself,
    // or, when blanks around it or a pair of quotes around it would be lost on reading, the
    // value between double quotes, which every reader of this format takes off again.
    static std::string storedForm(std::string_view value);

  private:
    struct Line {
        std::string text;
        std::string lineBreak;
    };
    // A section that was changed, its header first; it stands in for the text from its header up
    // to end, or, for a section added at the end, for nothing.
    struct ChangedSection {
        std::vector<Line> lines;
        std::size_t end = 0;
        bool removed = false;
    };
    struct Header {
        std::uint32_t nameHash;
        std::size_t offset;
    };
    // A section as found: a changed one, or one still in the text at offset.
    struct Found {
        const ChangedSection* changed = nullptr;
        std::size_t offset = 0;
    };

    std::optional<Found> find(std::string_view section) const;
    // The section to change, copied out of the text if it is still there; null when there is none.
    ChangedSection* changeable(std::string_view section);
    ChangedSection& copyOut(std::size_t offset);
    void insertLine(std::vector<Line>& lines, std::size_t at, std::string text) const;

    std::string text_;
    std::vector<Header> headers_;                    // by name hash, then by place in the text
    std::map<std::size_t, ChangedSection> changed_;  // sections of text_, by their header's offset
    std::vector<ChangedSection> added_;
    std::string newLineBreak_ = "\r\n";
};

}  // namespace tarvoline
