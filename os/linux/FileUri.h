#pragma once

#include <string>

namespace tarvoline {

// The file:// URI of an absolute path: every byte but the unreserved ones and "/"
// percent-encoded, so that blanks and Japanese names travel intact.
std::string FileUri(const std::string& absolutePath);

}  // namespace tarvoline
