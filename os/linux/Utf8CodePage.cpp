#include "services/CodePage.h"

namespace tarvoline {

// The locale's code page is UTF-8 here, the program's own: nothing to convert.
std::string ToSystemCodePage(std::string_view text) {
    return std::string(text);
}

std::string FromSystemCodePage(std::string_view bytes) {
    return std::string(bytes);
}

}  // namespace tarvoline
