#include "support/FakeServices.h"

#include "platform/Failure.h"

namespace tarvoline::test {

void FailingFileSystem::maybeFail(const std::string& path) {
    ++calls;
    if (calls == failAt || (!poisonedPrefix.empty() && path.rfind(poisonedPrefix, 0) == 0)) {
        throw Failure("injected failure at " + path);
    }
}

bool FailingFileSystem::isFolder(const std::string& path) {
    maybeFail(path);
    return real_.isFolder(path);
}

bool FailingFileSystem::createFolder(const std::string& path) {
    maybeFail(path);
    return real_.createFolder(path);
}

}  // namespace tarvoline::test
