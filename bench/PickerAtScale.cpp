// The folder picker on a large folder, on the real file system and Qt's offscreen platform:
//
//   picker_at_scale --folders 100000 --runs 21 --warmup 3 FIXTURE
//
// makes FIXTURE/target with that many subfolders (unless they are there already) and a working
// folder FIXTURE/elsewhere with as many, and prints three table rows:
// - from the request (making the picker for a path row that names the target) until the folder
//   list has been painted for the first time, against reading the target's subfolders and
//   sorting them in natural order alone, the two alternating run by run;
// - one Down key in the list shown, handled and painted, against a goal in milliseconds;
// - the folders the picker listed without showing them (the working folder, say).
// Exits 0 when every goal is met, 1 when one is missed, 2 when a run fails.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTreeView>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/NaturalOrder.h"
#include "bench/Statistics.h"
#include "os/linux/LinuxProcessFolders.h"
#include "os/linux/MountTableDrives.h"
#include "os/linux/PosixFileSystem.h"
#include "os/linux/PosixFolderLister.h"
#include "os/linux/PosixHomeFolder.h"
#include "toolkit/qt/FormDialog.h"
#include "ui/picker/FrmDirSearch.h"

namespace {

using namespace tarvoline;
using tarvoline::bench::Quantile;
using tarvoline::bench::Ratios;

class AnswerOk final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest&) override { return MessageAnswer::Ok; }
};

class NoDesktop final : public DesktopFolder {
  public:
    std::optional<std::string> locate() const override { return std::nullopt; }
};

// The real lister, keeping the folders it was asked for.
class RecordingLister final : public FolderLister {
  public:
    std::vector<std::string> subfolders(const std::string& folder) override {
        listed.insert(folder);
        return real_.subfolders(folder);
    }
    std::set<std::string> listed;

  private:
    PosixFolderLister real_;
};

void MakeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        throw std::runtime_error(path + ": " + std::strerror(errno));
    }
}

// Names as people give them: words, spaces, numbers of any length, Japanese.
void MakeSubfolders(const std::string& folder, int count) {
    MakeFolder(folder);
    const char* const words[] = {"資料", "Photo", "draft", "案件 No."};
    for (int n = 0; n < count; ++n) {
        MakeFolder(folder + "/" + words[n % 4] + " " + std::to_string(n * 7 % count));
    }
}

// The reference: the names read and sorted as a person expects them, and nothing else.
std::size_t ReadAndSort(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> opened(::opendir(folder.c_str()), &::closedir);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(opened.get())) {
        if (entry->d_name[0] != '.' && entry->d_type == DT_DIR) {
            names.emplace_back(entry->d_name);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return names.size();
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Runs the event loop until the watched widget has been painted once.
class PaintWait final : public QObject {
  public:
    explicit PaintWait(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintWait() override { widget_.removeEventFilter(this); }
    void wait() {
        if (!painted_) {
            loop_.exec();
        }
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            loop_.quit();
        }
        return false;
    }

  private:
    QWidget& widget_;
    QEventLoop loop_;
    bool painted_ = false;
};

struct Services {
    PosixFileSystem fileSystem;
    RecordingLister lister;
    LinuxProcessFolders process;
    MountTableDrives drives = MountTableDrives::fromEnvironment(process);
    AnswerOk boxes;
    NoDesktop desktop;
    PosixHomeFolder home;
    PickerServices picker() { return {fileSystem, lister, drives, process, boxes, desktop, home}; }
};

QTreeView& FolderListOf(QWidget& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("Dir1"));
    if (list == nullptr) {
        throw std::runtime_error("the picker has no folder list");
    }
    return *list;
}

// One opening: the time until the list is painted, and the times of Down keys after it.
double OpenPicker(const std::string& rowText, Services& services, std::vector<double>* downKeys) {
    QElapsedTimer timer;
    timer.start();
    FrmDirSearch picker(rowText, services.picker());
    FormDialog dialog(picker, nullptr);
    QTreeView& list = FolderListOf(dialog);
    {
        PaintWait painted(*list.viewport());
        dialog.show();
        painted.wait();
    }
    const double shown = Milliseconds(timer);
    if (list.model()->rowCount() == 0) {
        throw std::runtime_error("the picker shows no folder");
    }
    const int keys = downKeys != nullptr ? 50 : 0;
    for (int key = 0; key < keys; ++key) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        timer.restart();
        QApplication::sendEvent(&list, &press);
        QApplication::sendEvent(&list, &release);
        list.viewport()->repaint();
        downKeys->push_back(Milliseconds(timer));
    }
    if (picker.Dir1.highlighted() != picker.Dir1.current() + keys) {
        throw std::runtime_error("the Down keys did not move down the list");
    }
    return shown;
}

void PrintRow(const std::string& figure, const std::string& ours, const std::string& theirs,
              const std::string& ratio, const std::string& quartiles, const std::string& goal,
              bool met) {
    std::printf("| %-34s | %13s | %13s | %5s | %-11s | %-9s | %-4s |\n", figure.c_str(),
                ours.c_str(), theirs.c_str(), ratio.c_str(), quartiles.c_str(), goal.c_str(),
                met ? "met" : "MISS");
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int Number(const char* text) {
    return std::stoi(text);
}

}  // namespace

int main(int argc, char* argv[]) {
    int folders = 100000;
    int runs = 21;
    int warmup = 3;
    std::string fixture;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--folders" && i + 1 < argc) {
            folders = Number(argv[++i]);
        } else if (option == "--runs" && i + 1 < argc) {
            runs = Number(argv[++i]);
        } else if (option == "--warmup" && i + 1 < argc) {
            warmup = Number(argv[++i]);
        } else {
            fixture = option;
        }
    }
    if (fixture.empty() || runs < 1) {
        std::fputs("usage: picker_at_scale [--folders N] [--runs N] [--warmup N] FIXTURE\n",
                   stderr);
        return 2;
    }
    QApplication application(argc, argv);
    try {
        const std::string target = fixture + "/target";
        const std::string elsewhere = fixture + "/elsewhere";
        MakeFolder(fixture);
        MakeSubfolders(target, folders);
        MakeSubfolders(elsewhere, folders);
        if (::chdir(elsewhere.c_str()) != 0) {
            throw std::runtime_error(elsewhere + ": " + std::strerror(errno));
        }

        Services services;

        std::vector<double> ours, theirs, downKeys;
        for (int i = -warmup; i < runs; ++i) {
            double picker = 0;
            double reference = 0;
            const auto timeReference = [&] {
                QElapsedTimer timer;
                timer.start();
                if (ReadAndSort(target) != static_cast<std::size_t>(folders)) {
                    throw std::runtime_error("the fixture is not complete");
                }
                reference = Milliseconds(timer);
            };
            if (i % 2 == 0) {
                timeReference();
                picker = OpenPicker(target, services, i >= 0 ? &downKeys : nullptr);
            } else {
                picker = OpenPicker(target, services, i >= 0 ? &downKeys : nullptr);
                timeReference();
            }
            if (i >= 0) {
                ours.push_back(picker);
                theirs.push_back(reference);
            }
        }

        const std::vector<double> ratios = Ratios(ours, theirs);
        const double ratio = Quantile(ratios, 0.5);
        const std::string count = std::to_string(folders / 1000) + ",000";
        const bool shownMet = ratio <= 2.0;
        PrintRow(
            "picker, " + count + " folders, shown", Format("%9.2f ms ", Quantile(ours, 0.5)),
            Format("%9.2f ms ", Quantile(theirs, 0.5)), Format("%.2f", ratio),
            Format("%.2f", Quantile(ratios, 0.25)) + "-" + Format("%.2f", Quantile(ratios, 0.75)),
            "<= 2.00", shownMet);
        const double down = Quantile(downKeys, 0.5);
        const bool downMet = down <= 1.0;
        PrintRow("picker, " + count + " folders, Down key", Format("%9.2f ms ", down), "-", "-",
                 Format("%.2f", Quantile(downKeys, 0.25)) + "-" +
                     Format("%.2f", Quantile(downKeys, 0.75)) + " ms",
                 "<= 1 ms", downMet);
        std::set<std::string> notShown = services.lister.listed;
        notShown.erase(target);
        const bool listedMet = notShown.empty();
        PrintRow("picker, folders listed not shown", std::to_string(notShown.size()), "-", "-", "-",
                 "= 0", listedMet);
        for (const std::string& folder : notShown) {
            std::fprintf(stderr, "picker_at_scale: listed without being shown: %s\n",
                         folder.c_str());
        }
        std::fprintf(stderr,
                     "picker, shown: ratio quartiles %.2f %.2f %.2f; minimum %.2f against %.2f\n",
                     Quantile(ratios, 0.25), ratio, Quantile(ratios, 0.75), Quantile(ours, 0),
                     Quantile(theirs, 0));
        return shownMet && downMet && listedMet ? 0 : 1;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "picker_at_scale: %s\n", problem.what());
        return 2;
    }
}
