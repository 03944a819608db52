#pragma once

#include <string>

namespace tarvoline {

// The user's home folder: HOME when it is an absolute path, else the password database's entry
// for this user. A relative HOME would make every folder built from it depend on the current
// folder. Empty when neither gives an absolute path.
std::string HomeFolder();

}  // namespace tarvoline
