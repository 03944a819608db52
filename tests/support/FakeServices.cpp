#include "support/FakeServices.h"

#include "base/Failure.h"

namespace tarvoline::test {

void FailingFileSystem::maybeFail(bool create, const std::string& path) {
    ++calls;
    log.push_back({create, path});
    if (calls == failAt || (!poisonedPrefix.empty() && path.rfind(poisonedPrefix, 0) == 0)) {
        throw Failure(path, "injected failure");
    }
}

bool FailingFileSystem::isFolder(const std::string& path) {
    maybeFail(false, path);
    return real_.isFolder(path);
}

void FailingFileSystem::checkCreatable(const std::string& path) {
    if (!poisonedPrefix.empty() && path.rfind(poisonedPrefix, 0) == 0) {
        throw Failure(path, "injected failure");
    }
    real_.checkCreatable(path);
}

bool FailingFileSystem::createFolder(const std::string& path) {
    maybeFail(true, path);
    return real_.createFolder(path);
}

}  // namespace tarvoline::test
