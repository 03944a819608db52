// The reference for the folder-creation figure: the same 999 folders under BASE as a numbered
// run of today's date makes ("yyyymmdd" then 001 to 999), each with one mkdir system call and
// nothing else.
//
//   raw_mkdir BASE

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: raw_mkdir BASE\n", stderr);
        return 2;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    std::string path = std::string(argv[1]) + "/" + date + "000";
    const std::size_t number = path.size() - 3;
    for (int n = 1; n <= 999; ++n) {
        std::snprintf(&path[number], 4, "%03d", n);
        if (::mkdir(path.c_str(), 0777) != 0) {
            std::perror(path.c_str());
            return 1;
        }
    }
    return 0;
}
