#include "services/MessageKind.h"

#include "services/Catalogue.h"

namespace tarvoline {

std::string MessageText(const MessageKind& kind,
                        std::initializer_list<std::string_view> arguments) {
    return CatalogueText(kind.layer(), kind.id(), arguments);
}

}  // namespace tarvoline
