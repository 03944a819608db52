#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvoline {

// What a message is about. Whoever answers or reports a box decides by this alone, never by the
// text. A kind belongs to the layer that shows the message, which declares its kinds in a header
// of its own (engine/MessageKinds.h, ui/main/MessageKinds.h, ...): a window adds a message
// without this layer changing. A kind is named as its text is in the catalogues, by that layer's
// msgctxt and an id of the layer's own; a kind with one text takes that text's id, so the two are
// named once.
class MessageKind {
  public:
    // Only names fixed in the code: a kind never outlives the text that names it.
    consteval MessageKind(std::string_view layer, std::string_view id) : layer_(layer), id_(id) {}

    constexpr std::string_view layer() const { return layer_; }
    constexpr std::string_view id() const { return id_; }

    // The same kind by name, never by address: a window process on Linux holds the core twice,
    // and each copy has its own copy of every kind.
    friend constexpr bool operator==(const MessageKind&, const MessageKind&) = default;

  private:
    std::string_view layer_;
    std::string_view id_;
};

// The text of a kind that has one text, in the user's language, each "{0}", "{1}", ... filled.
std::string MessageText(const MessageKind& kind,
                        std::initializer_list<std::string_view> arguments = {});

}  // namespace tarvoline
