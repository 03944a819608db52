#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/NameOffsets.h"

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
// The sections are found through an index of their headers made in one pass, and a section's
// keys through an index of its key lines made when it is first looked into, so a look-up costs
// the same however many lines and sections the file holds. Changes are kept beside the text as
// replaced or removed lines and added lines; the text itself is never copied: a save writes its
// unchanged stretches straight from it.
class ProfileDocument final {
  public:
    // The empty document of a file that does not exist yet; lines added to it end in CRLF.
    ProfileDocument() = default;
    explicit ProfileDocument(std::string text);

    // The value as it stands in the document's text or in a changed line: valid until the
    // document next changes.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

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

    // The document's bytes, in order, in pieces: the unchanged stretches of the text as read
    // and the changed and added lines between them, so that no whole new text is ever made.
    void write(const std::function<void(std::string_view)>& onPiece) const;
    // What write hands out, counted and gathered.
    std::size_t size() const;
    std::string text() const;

    // What to write after "=" so that the value reads back exactly as given: the value itself,
    // or, when blanks around it or a pair of quotes around it would be lost on reading, the
    // value between double quotes, which every reader of this format takes off again.
    static std::string storedForm(std::string_view value);

  private:
    // A key line of the text, as a section's index found it, so that a look-up reads it no more.
    struct KeyLine {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;  // without the line break
    };
    // A section that was looked into: where it is in the text (nothing for one added at the end of
    // the file), its key lines in order and by name hash, and its changes.
    struct Section {
        std::size_t begin = 0;
        std::size_t end = 0;
        // Just after the last key line, or after the header: where added keys go.
        std::size_t insertAt = 0;
        std::vector<KeyLine> keyLines;
        // Each name hash with the places in keyLines of its lines.
        NameOffsets keys;
        // By the line's offset: its new text without the line break, or nothing once removed.
        std::map<std::size_t, std::optional<std::string>> changedLines;
        std::vector<std::string> added;  // lines without their line break
        std::string addedHeader;
        bool removed = false;
    };
    // A key found in a section: a line of the text at offset, or an added line, and the line's
    // text as it reads now, so that the line is read once.
    struct FoundKey {
        std::size_t offset = 0;
        std::string* added = nullptr;
        std::string_view line;
        std::size_t equals = 0;  // where its "=" is
    };

    Section* find(std::string_view section) const;
    Section& indexed(std::size_t offset) const;
    std::optional<FoundKey> findKey(Section& section, std::string_view key) const;

    std::string text_;
    NameOffsets headers_;
    // Sections of text_ looked into so far, by their header's offset; filled by look-ups too.
    mutable std::map<std::size_t, Section> sections_;
    // Sections added at the end; a deque keeps them in place as more are added.
    mutable std::deque<Section> addedSections_;
    // The last section found and the name it was asked by: the settings are read key after key
    // of one section. A section found stays the first of its name until it is removed, since
    // sections are only ever added after all others. A copied or moved document starts without
    // it, so that it never points into another document.
    struct LastFound {
        LastFound() = default;
        LastFound(const LastFound&) {}
        LastFound& operator=(const LastFound&) {
            section = nullptr;
            return *this;
        }

        std::string name;
        Section* section = nullptr;
    };
    mutable LastFound lastFound_;
    std::string newLineBreak_ = "\r\n";
};

}  // namespace tarvoline
