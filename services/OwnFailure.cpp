#include "services/OwnFailure.h"

#include <optional>

#include "services/Catalogue.h"

namespace tarvoline {

namespace {

CataloguedText Entry(std::string_view layer, std::string_view id,
                     std::initializer_list<std::string_view> arguments) {
    return {std::string(layer), std::string(id), {arguments.begin(), arguments.end()}};
}

}  // namespace

Failure OwnReason(std::string_view layer, std::string_view id,
                  std::initializer_list<std::string_view> arguments) {
    return Failure(std::nullopt, CatalogueText(layer, id, arguments), std::nullopt,
                   Entry(layer, id, arguments));
}

Failure OwnReason(const std::string& subject, std::string_view layer, std::string_view id,
                  std::initializer_list<std::string_view> arguments) {
    return Failure(subject, CatalogueText(layer, id, arguments), std::nullopt,
                   Entry(layer, id, arguments));
}

Failure OwnSubject(std::string_view layer, std::string_view id, const std::string& reason) {
    return Failure(std::string(CatalogueText(layer, id)), reason, Entry(layer, id, {}),
                   std::nullopt);
}

std::string FailureReason(const Failure& failure) {
    const auto& entry = failure.reasonEntry();
    return entry ? CatalogueText(*entry) : failure.reason();
}

std::string FailureReasonOr(std::string_view fallback, const Failure& failure) {
    const auto& entry = failure.reasonEntry();
    return entry ? CatalogueTextOr(fallback, *entry) : failure.reason();
}

std::string FailureTextOr(std::string_view fallback, const Failure& failure) {
    const std::string reason = FailureReasonOr(fallback, failure);
    if (!failure.subject()) {
        return reason;
    }
    const auto& entry = failure.subjectEntry();
    return (entry ? CatalogueTextOr(fallback, *entry) : *failure.subject()) + ": " + reason;
}

}  // namespace tarvoline
