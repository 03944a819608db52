#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarvoline {

// A text in the program's own words as its catalogue names it (po/*.po: the layer and the id)
// and what fills its "{0}", "{1}", ...
struct CataloguedText {
    std::string layer;
    std::string id;
    std::vector<std::string> arguments;
};

// What could not be done and why. The reason is what the operating system said (in the user's
// language) or, for the program's own checks, its own words; every failure message shows it on
// a line of its own. Only the handlers that own an error path catch it.
class Failure final : public std::runtime_error {
  public:
    // A failure whose text is all there is to say.
    explicit Failure(const std::string& reason) : std::runtime_error(reason), reason_(reason) {}
    // What the system said (reason) about subject, a path or a program.
    Failure(const std::string& subject, const std::string& reason)
        : std::runtime_error(subject + ": " + reason), subject_(subject), reason_(reason) {}
    // One whose subject or reason is in the program's own words, as the given texts say them,
    // with their catalogue entries, so that a layer speaking another language can say it again.
    Failure(std::optional<std::string> subject, const std::string& reason,
            std::optional<CataloguedText> subjectEntry, std::optional<CataloguedText> reasonEntry)
        : std::runtime_error(subject ? *subject + ": " + reason : reason),
          subject_(std::move(subject)),
          reason_(reason),
          subjectEntry_(std::move(subjectEntry)),
          reasonEntry_(std::move(reasonEntry)) {}

    const std::string& reason() const { return reason_; }
    const std::optional<std::string>& subject() const { return subject_; }
    const std::optional<CataloguedText>& subjectEntry() const { return subjectEntry_; }
    const std::optional<CataloguedText>& reasonEntry() const { return reasonEntry_; }

    // The same failure about subject, as a caller that knows what it was reading says it.
    Failure about(const std::string& newSubject) const {
        return Failure(newSubject, reason_, std::nullopt, reasonEntry_);
    }

  private:
    std::optional<std::string> subject_;
    std::string reason_;
    std::optional<CataloguedText> subjectEntry_;
    std::optional<CataloguedText> reasonEntry_;
};

}  // namespace tarvoline
