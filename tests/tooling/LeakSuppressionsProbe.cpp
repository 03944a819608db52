// Run by leak_suppressions.sh in the sanitizer build: leaves behind, as the process ends, either
// what fontconfig keeps of its configuration or a block of our own.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

void* volatile kept = nullptr;

// fontconfig from the library Qt loads, without its development files.
int KeepFontconfigsConfiguration() {
    void* const library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return 2;
    }
    using Load = void* (*)();
    const auto load = reinterpret_cast<Load>(::dlsym(library, "FcInitLoadConfigAndFonts"));
    if (load == nullptr || load() == nullptr) {
        std::fprintf(stderr, "fontconfig gave no configuration\n");
        return 2;
    }
    return 0;
}

__attribute__((noinline)) int LoseABlockOfOurOwn() {
    kept = new char[64];
    kept = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "fontconfig") == 0) {
        return KeepFontconfigsConfiguration();
    }
    if (argc == 2 && std::strcmp(argv[1], "ours") == 0) {
        return LoseABlockOfOurOwn();
    }
    std::fprintf(stderr, "usage: %s fontconfig|ours\n", argv[0]);
    return 2;
}
