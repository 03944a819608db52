// Runs the program and its reference alternately and prints one table row per figure: the two
// medians, the median of the pairwise ratios, the goal and whether it is met.
//
//   paired_run --figure "start-up, offscreen" --runs 21 --warmup 3 --time-goal 1.10
//              [--time-quartile-goal 1.20]
//              [--rss-goal 1.10 | --rss-limit MIB] [--added-rss-limit MIB]
//              [--fresh-folder PARENT] [--details]
//              -- PROGRAM ARGS... -- REFERENCE ARGS...
//
// Each run is one whole process, timed from just before it is started until it has been reaped,
// on the monotonic clock; its peak resident memory comes from the kernel's account of the child.
// Its standard output is a pipe that is read to its end, as a script reading the list would.
// A time or memory goal is on the median of the pairwise ratios, --time-quartile-goal one more
// on their upper quartile; --rss-limit is a goal on the
// program's own median peak memory instead, and --added-rss-limit one on the median of the
// pairwise differences, what the program's case adds to the reference's.
// Within a pair the order alternates, so that neither program always runs on a warmer machine.
// With --fresh-folder, every run gets a new empty folder under PARENT in place of each "{folder}"
// in its arguments, removed again after the run and outside its time. With --details, the
// quartiles of the ratios and the fastest runs go to standard error.
//
// The exit status is 0 when every goal is met, 1 when one is missed, 2 when a run fails.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Statistics.h"

namespace {

using tarvoline::bench::Median;
using tarvoline::bench::Quantile;
using tarvoline::bench::Ratios;

struct Options {
    std::string figure;
    int runs = 21;
    int warmup = 3;
    std::optional<double> timeGoal;
    std::optional<double> timeQuartileGoal;
    std::optional<double> rssGoal;
    std::optional<double> rssLimit;
    std::optional<double> addedRssLimit;
    std::string freshFolderParent;
    bool details = false;
    std::vector<std::string> program;
    std::vector<std::string> reference;
};

struct Sample {
    double milliseconds = 0;
    double megabytes = 0;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "paired_run: %s\n", problem.c_str());
    std::exit(2);
}

Options Parse(int argc, char* argv[]) {
    Options options;
    int i = 1;
    const auto value = [&](const char* name) -> std::string {
        if (i + 1 >= argc) {
            Usage(std::string(name) + " needs a value");
        }
        return argv[++i];
    };
    for (; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        const std::string_view name = argv[i];
        if (name == "--figure") {
            options.figure = value("--figure");
        } else if (name == "--runs") {
            options.runs = std::stoi(value("--runs"));
        } else if (name == "--warmup") {
            options.warmup = std::stoi(value("--warmup"));
        } else if (name == "--time-goal") {
            options.timeGoal = std::stod(value("--time-goal"));
        } else if (name == "--time-quartile-goal") {
            options.timeQuartileGoal = std::stod(value("--time-quartile-goal"));
        } else if (name == "--rss-goal") {
            options.rssGoal = std::stod(value("--rss-goal"));
        } else if (name == "--rss-limit") {
            options.rssLimit = std::stod(value("--rss-limit"));
        } else if (name == "--added-rss-limit") {
            options.addedRssLimit = std::stod(value("--added-rss-limit"));
        } else if (name == "--details") {
            options.details = true;
        } else if (name == "--fresh-folder") {
            options.freshFolderParent = value("--fresh-folder");
        } else {
            Usage("unknown option " + std::string(name));
        }
    }
    std::vector<std::string>* target = nullptr;
    for (; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--") {
            target = target == nullptr ? &options.program : &options.reference;
            continue;
        }
        if (target == nullptr) {
            Usage("the program comes after --");
        }
        target->push_back(argv[i]);
    }
    if (options.program.empty() || options.reference.empty() || options.runs < 1) {
        Usage("need -- PROGRAM ... -- REFERENCE ... and at least one run");
    }
    return options;
}

class FreshFolder final {
  public:
    explicit FreshFolder(const std::string& parent) {
        if (parent.empty()) {
            return;
        }
        std::string pattern = parent + "/run-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder under " + parent + ": " +
                                     std::strerror(errno));
        }
        path_ = pattern;
    }
    ~FreshFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    std::vector<std::string> substitute(const std::vector<std::string>& arguments) const {
        std::vector<std::string> result;
        for (std::string argument : arguments) {
            for (auto at = argument.find("{folder}"); at != std::string::npos && !path_.empty();
                 at = argument.find("{folder}")) {
                argument.replace(at, std::strlen("{folder}"), path_);
            }
            result.push_back(std::move(argument));
        }
        return result;
    }

  private:
    std::string path_;
};

Sample RunOnce(const std::vector<std::string>& command, const std::string& freshFolderParent) {
    const FreshFolder folder(freshFolderParent);
    std::vector<std::string> arguments = folder.substitute(command);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        ::execvp(argv[0], argv.data());
        std::fprintf(stderr, "paired_run: cannot start %s: %s\n", argv[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(output[1]);
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(output[0], block, sizeof block);
        if (got == 0 || (got < 0 && errno != EINTR)) {
            break;
        }
    }
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
        }
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(command.front() + " did not end normally (status " +
                                 std::to_string(status) + ")");
    }
    // ru_maxrss is in kibibytes on Linux.
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The spread behind a row, for judging how far the machine's noise reaches.
void PrintDetails(const std::string& figure, const std::vector<double>& ours,
                  const std::vector<double>& theirs) {
    const std::vector<double> ratios = Ratios(ours, theirs);
    std::fprintf(stderr, "%s: ratio quartiles %.2f %.2f %.2f; minimum %.2f against %.2f (%.2f)\n",
                 figure.c_str(), Quantile(ratios, 0.25), Median(ratios), Quantile(ratios, 0.75),
                 Quantile(ours, 0), Quantile(theirs, 0), Quantile(ours, 0) / Quantile(theirs, 0));
}

// One line of the table: the two medians, the median of the pairwise ratios with its quartiles,
// the goal and whether it is met.
void PrintLine(const std::string& figure, const char* unit, const std::vector<double>& ours,
               const std::vector<double>& theirs, const std::string& goal, bool met) {
    const std::vector<double> ratios = Ratios(ours, theirs);
    char quartiles[32];
    std::snprintf(quartiles, sizeof quartiles, "%.2f-%.2f", Quantile(ratios, 0.25),
                  Quantile(ratios, 0.75));
    std::printf("| %-34s | %9.2f %-3s | %9.2f %-3s | %5.2f | %-11s | %-9s | %-4s |\n",
                figure.c_str(), Median(ours), unit, Median(theirs), unit, Median(ratios), quartiles,
                goal.c_str(), met ? "met" : "MISS");
}

std::string GoalText(const char* relation, double goal, const char* unit = "") {
    char text[32];
    std::snprintf(text, sizeof text, *unit == '\0' ? "%s %.2f%s" : "%s %g%s", relation, goal, unit);
    return text;
}

// The goal on the median, and the one on the upper quartile where there is one ("<=1.10,1.20").
bool PrintRatioRow(const std::string& figure, const char* unit, const std::vector<double>& ours,
                   const std::vector<double>& theirs, double goal, bool details,
                   std::optional<double> quartileGoal = std::nullopt) {
    if (details) {
        PrintDetails(figure, ours, theirs);
    }
    const std::vector<double> ratios = Ratios(ours, theirs);
    bool met = Median(ratios) <= goal;
    std::string goalText = GoalText("<=", goal);
    if (quartileGoal) {
        met = met && Quantile(ratios, 0.75) <= *quartileGoal;
        char text[32];
        std::snprintf(text, sizeof text, "<=%.2f,%.2f", goal, *quartileGoal);
        goalText = text;
    }
    PrintLine(figure, unit, ours, theirs, goalText, met);
    return met;
}

bool PrintLimitRow(const std::string& figure, const char* unit, const std::vector<double>& ours,
                   const std::vector<double>& theirs, double limit, bool details) {
    if (details) {
        PrintDetails(figure, ours, theirs);
    }
    const bool met = Median(ours) <= limit;
    PrintLine(figure, unit, ours, theirs, GoalText("<=", limit, " MiB"), met);
    return met;
}

// The peak memory the program's case adds: the two medians and the median of the pairwise
// differences with their quartiles.
bool PrintAddedRow(const std::string& figure, const std::vector<double>& ours,
                   const std::vector<double>& theirs, double limit) {
    std::vector<double> added;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        added.push_back(ours[i] - theirs[i]);
    }
    char quartiles[32];
    std::snprintf(quartiles, sizeof quartiles, "%.1f-%.1f", Quantile(added, 0.25),
                  Quantile(added, 0.75));
    const bool met = Median(added) <= limit;
    std::printf("| %-34s | %9.2f MiB | %9.2f MiB | %5s | %-11s | %-9s | %-4s |\n", figure.c_str(),
                Median(ours), Median(theirs), "-", quartiles, GoalText("<=", limit, " MiB").c_str(),
                met ? "met" : "MISS");
    return met;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = Parse(argc, argv);
    std::vector<double> ourTimes, theirTimes, ourMemory, theirMemory;
    try {
        for (int i = 0; i < options.warmup; ++i) {
            RunOnce(options.program, options.freshFolderParent);
            RunOnce(options.reference, options.freshFolderParent);
        }
        for (int i = 0; i < options.runs; ++i) {
            Sample ours, theirs;
            if (i % 2 == 0) {
                ours = RunOnce(options.program, options.freshFolderParent);
                theirs = RunOnce(options.reference, options.freshFolderParent);
            } else {
                theirs = RunOnce(options.reference, options.freshFolderParent);
                ours = RunOnce(options.program, options.freshFolderParent);
            }
            ourTimes.push_back(ours.milliseconds);
            theirTimes.push_back(theirs.milliseconds);
            ourMemory.push_back(ours.megabytes);
            theirMemory.push_back(theirs.megabytes);
        }
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "paired_run: %s\n", problem.what());
        return 2;
    }
    bool allMet = true;
    if (options.timeGoal) {
        allMet &= PrintRatioRow(options.figure + ", time", "ms", ourTimes, theirTimes,
                                *options.timeGoal, options.details, options.timeQuartileGoal);
    }
    if (options.rssGoal) {
        allMet &= PrintRatioRow(options.figure + ", peak RSS", "MiB", ourMemory, theirMemory,
                                *options.rssGoal, options.details);
    }
    if (options.rssLimit) {
        allMet &= PrintLimitRow(options.figure + ", peak RSS", "MiB", ourMemory, theirMemory,
                                *options.rssLimit, options.details);
    }
    if (options.addedRssLimit) {
        allMet &= PrintAddedRow(options.figure + ", added RSS", ourMemory, theirMemory,
                                *options.addedRssLimit);
    }
    return allMet ? 0 : 1;
}
