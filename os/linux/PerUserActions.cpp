#include "os/linux/PerUserActions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/Failure.h"
#include "os/linux/MarkupText.h"
#include "os/linux/SystemReason.h"
#include "services/Catalogue.h"
#include "services/OwnFailure.h"

namespace tarvoline {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTexts = "desktop/actions";
// What the command itself says: the command line's words, English where no catalogue speaks the
// user's language, as scripts read them.
constexpr const char* kCommandTexts = "setup";
constexpr const char* kUniqueId = "<unique-id>tarvoline-create-here</unique-id>";
// The first line of the Nautilus script after "#!": how a later run knows the script is its own.
constexpr const char* kScriptMark = "# Added by 'tarvoline setup-file-managers'";
constexpr const char* kThunarSkeleton =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";

std::string_view CommandText(std::string_view id) {
    return CatalogueTextOr("en", kCommandTexts, id);
}

std::string CommandText(std::string_view id, std::initializer_list<std::string_view> arguments) {
    return CatalogueTextOr("en", kCommandTexts, id, arguments);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : "";
}

std::string BelowHome(const char* variable, const char* inHome) {
    const std::string value = Environment(variable);
    return value.empty() ? Environment("HOME") + inHome : value;
}

// text in single quotes for a shell (and for GLib's command-line parser, which quotes the same
// way): a quote inside ends the quoting, is given escaped and starts it again.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char character : text) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

// text as a string in GLib's notation for values, which gdbus reads its arguments in.
std::string GVariantText(const std::string& text) {
    std::string quoted = "'";
    for (const char character : text) {
        if (character == '\\' || character == '\'') {
            quoted += '\\';
        }
        quoted += character;
    }
    return quoted + "'";
}

// text as a shell word in double quotes, so that the command still reads well inside single
// quotes: a translation may hold any character.
std::string InDoubleQuotes(const std::string& text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\' || character == '$' || character == '`') {
            quoted += '\\';
        }
        quoted += character;
    }
    return quoted + "\"";
}

// The shell commands that tell, once the program is gone (uninstalled), that it is and how the
// entry is taken away: on standard error (error, a shell word) and in a desktop notice through
// gdbus, which comes with GLib (body, the notice's text as a shell word); between joins the
// commands.
std::string GoneNotice(const std::string& error, const std::string& body,
                       const std::string& between) {
    return "printf \"%s\\n\" " + error + " >&2" + between +
           "gdbus call --session --dest org.freedesktop.Notifications"
           " --object-path /org/freedesktop/Notifications"
           " --method org.freedesktop.Notifications.Notify Tarvoline 0 tarvoline " +
           InDoubleQuotes(GVariantText(std::string(CatalogueText(kTexts, "gone.summary")))) + " " +
           body + " \"[]\" \"{}\" \"int32 -1\" >/dev/null 2>&1" + between + "exit 1";
}

// The command line's text of id as one shell word in double quotes, each "{0}", "{1}", ... in it
// the shell variable of that number, which the shell puts in when the line is run.
std::string WithShellVariables(std::string_view id,
                               std::initializer_list<std::string_view> variables) {
    std::string word = InDoubleQuotes("tarvoline: " + std::string(CommandText(id)));
    std::size_t number = 0;
    for (const std::string_view variable : variables) {
        const std::string mark = "{" + std::to_string(number++) + "}";
        for (std::size_t at = word.find(mark); at != std::string::npos;
             at = word.find(mark, at + variable.size())) {
            word.replace(at, mark.size(), variable);
        }
    }
    return word;
}

std::string NautilusScript(const std::string& program, const std::string& script) {
    return std::string("#!/bin/sh\n") + kScriptMark +
           "; 'tarvoline setup-file-managers --remove'\n"
           "# takes it out again. Nautilus runs it in the folder shown, the selected items as\n"
           "# its arguments.\n"
           "program=" +
           ShellQuoted(program) +
           "\n"
           "[ \"$#\" -gt 0 ] || set -- \"$PWD\"\n"
           "if [ -x \"$program\" ]; then\n"
           "    exec \"$program\" create -- \"$@\"\n"
           "fi\n" +
           GoneNotice(WithShellVariables("gone.nautilus", {"$program", "$0"}),
                      ShellQuoted(GVariantText(CatalogueText(kTexts, "gone.nautilus", {script}))),
                      "\n") +
           "\n";
}

// Thunar hands the command to GLib's command-line parser and runs what it gives, without a
// shell; a shell in between lets the action see whether the program is still there. The program
// comes in as $0 and the folders (Thunar quotes each) as the arguments.
std::string ThunarCommand(const std::string& program) {
    const std::string script =
        "if [ -x \"$0\" ]; then exec \"$0\" create -- \"$@\"; fi; " +
        GoneNotice(WithShellVariables("gone.thunar", {"$0"}),
                   InDoubleQuotes(GVariantText(std::string(CatalogueText(kTexts, "gone.thunar")))),
                   "; ");
    std::string command;
    // Thunar reads "%%" as one "%" and any other "%" as the start of one of its own fields.
    for (const char character : "/bin/sh -c " + ShellQuoted(script) + " " + ShellQuoted(program)) {
        command += character == '%' ? std::string("%%") : std::string(1, character);
    }
    return command + " %F";
}

std::string ThunarAction(const std::string& program) {
    return std::string("<action>\n") + "\t<icon>tarvoline</icon>\n" + "\t<name>" +
           MarkupEscaped(std::string(CatalogueText(kTexts, "name"))) + "</name>\n" +
           "\t<submenu></submenu>\n" + "\t" + kUniqueId + "\n" + "\t<command>" +
           MarkupEscaped(ThunarCommand(program)) + "</command>\n" + "\t<description>" +
           MarkupEscaped(std::string(CatalogueText(kTexts, "description.this"))) +
           "</description>\n" + "\t<range></range>\n" + "\t<patterns>*</patterns>\n" +
           "\t<directories/>\n" + "</action>\n";
}

[[noreturn]] void LeftAsItIs(const fs::path& file, const std::string& reason) {
    throw Failure(CommandText("left-as-it-is", {file.string(), reason}));
}

// The file as it is, nothing when there is none. One that is there but cannot be read (or is no
// regular file) ends the command before anything is written.
std::optional<std::string> ReadOrStop(TextFileStore& store, const fs::path& file) {
    try {
        return store.read(file.string());
    } catch (const Failure& failure) {
        LeftAsItIs(file, FailureReasonOr("en", failure));
    }
}

void ReplaceOrStop(TextFileStore& store, const fs::path& file, const std::string& text) {
    try {
        store.replace(file.string(), text);
    } catch (const Failure& failure) {
        throw Failure("'" + file.string() + "'\n" + FailureReasonOr("en", failure));
    }
}

bool IsOwnScript(const std::string& text) {
    return text.find(kScriptMark) != std::string::npos;
}

// The script already there, checked to be this command's own.
std::optional<std::string> OwnScript(TextFileStore& store, const fs::path& script) {
    std::optional<std::string> text = ReadOrStop(store, script);
    if (text && !IsOwnScript(*text)) {
        LeftAsItIs(script, std::string(CommandText("not-own-script")));
    }
    return text;
}

std::string WithThunarActionOrStop(const fs::path& file, const std::string& text,
                                   const std::string& program) {
    try {
        return WithThunarAction(text, program);
    } catch (const Failure& failure) {
        LeftAsItIs(file, FailureReasonOr("en", failure));
    }
}

std::string WithoutThunarActionOrStop(const fs::path& file, const std::string& text) {
    try {
        return WithoutThunarAction(text);
    } catch (const Failure& failure) {
        LeftAsItIs(file, FailureReasonOr("en", failure));
    }
}

void RemoveOrStop(const fs::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        throw Failure("'" + file.string() + "'\n" + SystemReason(errno));
    }
}

// Removes folder when it is empty, and nothing else: a folder with anything in it stays.
void RemoveIfEmpty(const fs::path& folder) {
    ::rmdir(folder.c_str());
}

bool IsLink(const fs::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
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

// The script's file name is its entry's name in Nautilus, so it is in the user's language.
fs::path NautilusScriptPath(const PerUserActionFiles& files) {
    return fs::path(files.nautilusScripts) / std::string(CatalogueText(kTexts, "name"));
}

// This command's scripts under the names it gives them in the other languages, which a run in
// another language wrote: each is replaced or removed with the script of the user's language. A
// file of the user's own under such a name is no business of this one's, and stays.
std::vector<fs::path> OwnScriptsInOtherLanguages(const PerUserActionFiles& files,
                                                 TextFileStore& store) {
    const fs::path own = NautilusScriptPath(files);
    std::vector<fs::path> scripts;
    for (const std::string_view name : CatalogueTextInEveryLanguage(kTexts, "name")) {
        const fs::path script = fs::path(files.nautilusScripts) / std::string(name);
        if (script == own || std::find(scripts.begin(), scripts.end(), script) != scripts.end()) {
            continue;
        }
        if (const std::optional<std::string> text = ReadOrStop(store, script);
            text && IsOwnScript(*text)) {
            scripts.push_back(script);
        }
    }
    return scripts;
}

// A new script may be run, as far as the user's umask allows.
void MakeRunnable(const fs::path& script) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::chmod(script.c_str(), 0755 & ~mask) != 0) {
        throw Failure("'" + script.string() + "'\n" + SystemReason(errno));
    }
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
        throw Failure(std::string(CommandText("not-thunar-actions")));
    }
    return text.substr(0, LineStart(text, open)) + text.substr(LineEnd(text, close));
}

std::string WithThunarAction(const std::string& text, const std::string& program) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        std::string skeleton = kThunarSkeleton;
        return skeleton.insert(skeleton.rfind("</actions>"), ThunarAction(program));
    }
    const std::string others = WithoutThunarAction(text);
    const std::size_t end = others.rfind("</actions>");
    if (end == std::string::npos) {
        throw Failure(std::string(CommandText("not-thunar-actions")));
    }
    const std::size_t at = LineStart(others, end);
    // A closing tag that shares its line with an action goes on a line of its own.
    const std::string before = others.substr(0, end);
    const bool ownLine = before.find_first_not_of(" \t", at) == std::string::npos;
    return ownLine ? others.substr(0, at) + ThunarAction(program) + others.substr(at)
                   : before + "\n" + ThunarAction(program) + others.substr(end);
}

std::vector<std::string> AddPerUserActions(const PerUserActionFiles& files,
                                           const std::string& program, TextFileStore& store) {
    const fs::path script = NautilusScriptPath(files);
    const fs::path thunar = files.thunarActions;
    const bool newScript = !OwnScript(store, script);
    const std::vector<fs::path> replaced = OwnScriptsInOtherLanguages(files, store);
    const std::string actions =
        WithThunarActionOrStop(thunar, ReadOrStop(store, thunar).value_or(""), program);

    std::error_code ignored;
    fs::create_directories(script.parent_path(), ignored);
    ReplaceOrStop(store, script, NautilusScript(program, script.string()));
    if (newScript) {
        MakeRunnable(script);
    }
    std::string added = CommandText("nautilus.added", {script.string()});
    for (const fs::path& old : replaced) {
        RemoveOrStop(old);
        added += CommandText("nautilus.in-place-of", {old.string()});
    }
    fs::create_directories(thunar.parent_path(), ignored);
    ReplaceOrStop(store, thunar, actions);
    return {added, CommandText("thunar.added", {thunar.string()})};
}

std::vector<std::string> RemovePerUserActions(const PerUserActionFiles& files,
                                              TextFileStore& store) {
    const fs::path script = NautilusScriptPath(files);
    const fs::path thunar = files.thunarActions;
    std::vector<fs::path> scripts = OwnScriptsInOtherLanguages(files, store);
    if (OwnScript(store, script)) {
        scripts.insert(scripts.begin(), script);
    }
    const std::optional<std::string> text = ReadOrStop(store, thunar);
    const std::string rest = text ? WithoutThunarActionOrStop(thunar, *text) : "";

    std::vector<std::string> done;
    for (const fs::path& own : scripts) {
        // A link goes, not the file it names: that one may be kept elsewhere on purpose.
        RemoveOrStop(own);
        done.push_back(CommandText("nautilus.removed", {own.string()}));
    }
    if (scripts.empty()) {
        done.push_back(CommandText("nothing-to-remove", {"Nautilus"}));
    } else {
        RemoveIfEmpty(script.parent_path());
        RemoveIfEmpty(script.parent_path().parent_path());
    }
    if (!text || rest == *text) {
        done.push_back(CommandText("nothing-to-remove", {"Thunar"}));
    } else if (rest == kThunarSkeleton && !IsLink(thunar)) {
        RemoveOrStop(thunar);
        RemoveIfEmpty(thunar.parent_path());
        done.push_back(CommandText("thunar.removed-file", {thunar.string()}));
    } else {
        ReplaceOrStop(store, thunar, rest);
        done.push_back(CommandText("thunar.removed-from", {thunar.string()}));
    }
    return done;
}

}  // namespace tarvoline
