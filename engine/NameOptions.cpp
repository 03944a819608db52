#include "engine/NameOptions.h"

namespace tarvoline {

std::string SeparatorText(Separator separator) {
    switch (separator) {
        case Separator::Hyphen:
            return "-";
        case Separator::Underscore:
            return "_";
        case Separator::None:
            break;
    }
    return {};
}

}  // namespace tarvoline
