// The drive list on a host with many mounts, as container hosts have:
//
//   drives_at_scale --runs 21 FOLDER
//
// writes mount tables of 10,000 and 30,000 entries into FOLDER (container layers, media,
// folders mounted twice) and prints two table rows: the time to read and select the 30,000,
// against a goal in milliseconds, and its ratio to the time for the 10,000, which is 3 when the
// list is linear. Exits 0 when both goals are met, 1 when one is missed, 2 on a failure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "os/linux/MountTableDrives.h"

namespace {

using namespace tarvoline;

class NoProcessFolders final : public ProcessFolders {
  public:
    std::optional<std::string> currentFolder() const override { return std::nullopt; }
    std::optional<std::string> programFolder() const override { return std::nullopt; }
    std::optional<std::string> startFolder() const override { return std::nullopt; }
};

std::string WriteTable(const std::string& folder, int mounts) {
    const std::string path = folder + "/mounts-" + std::to_string(mounts);
    std::ofstream table(path, std::ios::binary);
    table << "/dev/sda1 / ext4 rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n";
    for (int n = 0; n < mounts; ++n) {
        switch (n % 4) {
            case 0:
                table << "overlay /var/lib/docker/overlay2/" << n << "/merged overlay rw 0 0\n";
                break;
            case 1:
                table << "shm /var/lib/docker/containers/" << n << "/mounts/shm tmpfs rw 0 0\n";
                break;
            case 2:
                table << "/dev/sdb" << n << " /media/user/DISK\\040" << n << " vfat rw 0 0\n";
                break;
            default:  // the disk above mounted again over itself
                table << "/dev/sdc" << n << " /media/user/DISK\\040" << n - 1 << " ext4 rw 0 0\n";
                break;
        }
    }
    if (!table.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Quartile(std::vector<double> values, std::size_t quarter) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * quarter / 4];
}

double TimeList(const std::string& table, std::size_t expected) {
    NoProcessFolders process;
    MountTableDrives drives(process, "/home/user", table);
    const auto start = std::chrono::steady_clock::now();
    const std::size_t offered = drives.list().size();
    const auto end = std::chrono::steady_clock::now();
    if (offered != expected) {
        throw std::runtime_error(table + ": " + std::to_string(offered) + " drives offered");
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 21;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--runs" && i + 1 < argc) {
            runs = std::stoi(argv[++i]);
        } else {
            folder = argv[i];
        }
    }
    if (folder.empty() || runs < 1) {
        std::fputs("usage: drives_at_scale [--runs N] FOLDER\n", stderr);
        return 2;
    }
    try {
        // The root, the home and one disk of every two media mounts.
        const std::string small = WriteTable(folder, 10000);
        const std::string large = WriteTable(folder, 30000);
        std::vector<double> smallTimes, largeTimes, ratios;
        for (int run = 0; run < runs; ++run) {
            smallTimes.push_back(TimeList(small, 2 + 10000 / 4));
            largeTimes.push_back(TimeList(large, 2 + 30000 / 4));
            ratios.push_back(largeTimes.back() / smallTimes.back());
        }
        const double large30 = Median(largeTimes);
        const double ratio = Median(ratios);
        const bool fastMet = large30 <= 50.0;
        const bool linearMet = ratio <= 4.0;
        std::printf("| %-34s | %9.2f ms  | %13s | %5s | %4.2f-%4.2f ms | %-9s | %-4s |\n",
                    "drive list, 30,000 mounts", large30, "-", "-", Quartile(largeTimes, 1),
                    Quartile(largeTimes, 3), "<= 50 ms", fastMet ? "met" : "MISS");
        std::printf("| %-34s | %9.2f ms  | %9.2f ms  | %5.2f | %4.2f-%4.2f   | %-9s | %-4s |\n",
                    "drive list, 30,000/10,000 mounts", large30, Median(smallTimes), ratio,
                    Quartile(ratios, 1), Quartile(ratios, 3), "<= 4.00",
                    linearMet ? "met" : "MISS");
        return fastMet && linearMet ? 0 : 1;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "drives_at_scale: %s\n", problem.what());
        return 2;
    }
}
