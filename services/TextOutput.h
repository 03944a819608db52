#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// Where the command line's text goes: standard output or error, or a string kept for later.
// A write that fails is not told at once: it stays failed, and the next flush says so.
class TextOutput {
  public:
    virtual ~TextOutput() = default;
    virtual void write(std::string_view text) = 0;
    // Hands on everything written so far; false when that or any earlier write failed.
    virtual bool flush() = 0;

    TextOutput& operator<<(std::string_view text) {
        write(text);
        return *this;
    }
    TextOutput& operator<<(char character) {
        write(std::string_view(&character, 1));
        return *this;
    }
};

// Text kept whole, for output that is shown or written only once the run has ended.
class StringOutput final : public TextOutput {
  public:
    void write(std::string_view text) override { text_.append(text); }
    bool flush() override { return true; }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Standard error as a terminal shows it next to standard output: whatever was written to the
// output before a message comes first, and the message itself goes out at once.
class TiedOutput final : public TextOutput {
  public:
    TiedOutput(TextOutput& own, TextOutput& first) : own_(own), first_(first) {}
    void write(std::string_view text) override {
        first_.flush();
        own_.write(text);
        own_.flush();
    }
    bool flush() override { return own_.flush(); }

  private:
    TextOutput& own_;
    TextOutput& first_;
};

}  // namespace tarvoline
