#include "os/linux/PerUserActions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Failure.h"
#include "os/linux/MarkupText.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLabel = "日付フォルダをここに作成";
constexpr const char* kUniqueId = "<unique-id>tarvoline-create-here</unique-id>";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : "";
}

std::string BelowHome(const char* variable, const char* inHome) {
    const std::string value = Environment(variable);
    return value.empty() ? Environment("HOME") + inHome : value;
}

// program in single quotes for a shell: a quote inside ends the quoting, is given escaped and
// starts it again.
std::string ShellQuoted(const std::string& program) {
    std::string quoted = "'";
    for (const char character : program) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

std::string NautilusScript(const std::string& program) {
    return "#!/bin/sh\n"
           "# Added by 'tarvoline setup-file-managers'; 'tarvoline setup-file-managers --remove'\n"
           "# takes it out again. Nautilus runs it in the folder shown, the selected items as\n"
           "# its arguments.\n"
           "[ \"$#\" -gt 0 ] || set -- \"$PWD\"\n"
           "exec " +
           ShellQuoted(program) + " create -- \"$@\"\n";
}

std::string ThunarAction(const std::string& program) {
    return std::string("<action>\n") + "\t<icon>tarvoline</icon>\n" + "\t<name>" + kLabel +
           "</name>\n" + "\t<submenu></submenu>\n" + "\t" + kUniqueId + "\n" + "\t<command>" +
           MarkupEscaped(ShellQuoted(program)) + " create -- %F</command>\n" +
           "\t<description>Tarvoline に保存した設定で、このフォルダの中に日付フォルダを作成します"
           "</description>\n" +
           "\t<range></range>\n" + "\t<patterns>*</patterns>\n" + "\t<directories/>\n" +
           "</action>\n";
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces file with text through a new file beside it, so that a failure on the way leaves
// the old one whole; an existing file keeps its permissions.
void Replace(const fs::path& file, const std::string& text, mode_t mode) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) {
        mode = status.st_mode & 07777;
    }
    const fs::path temporary = file.string() + ".tarvoline-new";
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (descriptor < 0) {
        throw Failure("'" + file.string() + "'\n" + SystemReason(errno));
    }
    const bool written =
        ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fchmod(descriptor, mode) == 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = written ? errno : error;
        ::unlink(temporary.c_str());
        throw Failure("'" + file.string() + "'\n" + SystemReason(reason));
    }
}

// The start of the line that holds at, and the end of the line that holds end.
std::size_t LineStart(const std::string& text, std::size_t at) {
    const std::size_t newline = text.rfind('\n', at);
    return newline == std::string::npos ? 0 : newline + 1;
}

std::size_t LineEnd(const std::string& text, std::size_t at) {
    const std::size_t newline = text.find('\n', at);
    return newline == std::string::npos ? text.size() : newline + 1;
}

fs::path NautilusScriptPath(const PerUserActionFiles& files) {
    return fs::path(files.nautilusScripts) / kLabel;
}

}  // namespace

PerUserActionFiles PerUserActionFiles::fromEnvironment() {
    return {BelowHome("XDG_DATA_HOME", "/.local/share") + "/nautilus/scripts",
            BelowHome("XDG_CONFIG_HOME", "/.config") + "/Thunar/uca.xml"};
}

std::string RunningProgram() {
    return fs::read_symlink("/proc/self/exe").string();
}

std::string WithoutThunarAction(const std::string& text) {
    const std::size_t id = text.find(kUniqueId);
    if (id == std::string::npos) {
        return text;
    }
    const std::size_t open = text.rfind("<action>", id);
    const std::size_t close = text.find("</action>", id);
    if (open == std::string::npos || close == std::string::npos) {
        throw Failure("not a Thunar action file");
    }
    return text.substr(0, LineStart(text, open)) + text.substr(LineEnd(text, close));
}

std::string WithThunarAction(const std::string& text, const std::string& program) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n" + ThunarAction(program) +
               "</actions>\n";
    }
    const std::string others = WithoutThunarAction(text);
    const std::size_t end = others.rfind("</actions>");
    if (end == std::string::npos) {
        throw Failure("not a Thunar action file");
    }
    const std::size_t at = LineStart(others, end);
    // A closing tag that shares its line with an action goes on a line of its own.
    const std::string before = others.substr(0, end);
    const bool ownLine = before.find_first_not_of(" \t", at) == std::string::npos;
    return ownLine ? others.substr(0, at) + ThunarAction(program) + others.substr(at)
                   : before + "\n" + ThunarAction(program) + others.substr(end);
}

std::vector<std::string> AddPerUserActions(const PerUserActionFiles& files,
                                           const std::string& program) {
    const fs::path script = NautilusScriptPath(files);
    Replace(script, NautilusScript(program), 0755);
    const fs::path thunar = files.thunarActions;
    std::string actions;
    try {
        actions = WithThunarAction(ReadWhole(thunar), program);
    } catch (const Failure& failure) {
        throw Failure("'" + thunar.string() + "'\n" + failure.what() + "; it was left as it is");
    }
    Replace(thunar, actions, 0644);
    return {"Nautilus: added " + script.string(),
            "Thunar: added to " + thunar.string() + " (Thunar shows it once it is restarted)"};
}

std::vector<std::string> RemovePerUserActions(const PerUserActionFiles& files) {
    std::vector<std::string> done;
    const fs::path script = NautilusScriptPath(files);
    std::error_code error;
    if (fs::remove(script, error)) {
        done.push_back("Nautilus: removed " + script.string());
    } else if (error) {
        throw Failure("'" + script.string() + "'\n" + error.message());
    } else {
        done.push_back("Nautilus: nothing to remove");
    }
    const fs::path thunar = files.thunarActions;
    const std::string text = ReadWhole(thunar);
    std::string rest;
    try {
        rest = WithoutThunarAction(text);
    } catch (const Failure& failure) {
        throw Failure("'" + thunar.string() + "'\n" + failure.what() + "; it was left as it is");
    }
    if (rest == text) {
        done.push_back("Thunar: nothing to remove");
    } else {
        Replace(thunar, rest, 0644);
        done.push_back("Thunar: removed from " + thunar.string());
    }
    return done;
}

}  // namespace tarvoline
