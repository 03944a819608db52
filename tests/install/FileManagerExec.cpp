// Runs a file manager action's command line on folders the way that file manager does: its field
// codes replaced by the folders as it puts them in, the line taken apart by the parser it uses,
// and the result started without a shell.
//
//   file_manager_exec STYLE COMMAND FOLDER...
//
// STYLE is one of
//   nemo-double, nemo-single  Nemo with Quote=double or Quote=single: %U puts in each folder's
//                             file URI (GLib's, as for a local file), %F and %P its path, each
//                             inside the quotes, the path's quoting characters escaped as Nemo
//                             escapes them; then GLib's g_shell_parse_argv, as
//                             g_spawn_command_line_async does.
//   nemo-double-before-2022   The same with Nemo's releases from before July 2022, which escape
//                             only '"' in a path inside double quotes and keep its backslashes.
//   glib-quoted               Caja's actions and Thunar's custom actions: %F puts in each
//                             folder through g_shell_quote, %% is one %; then g_shell_parse_argv.
//   desktop-entry             Dolphin's service menus: the Exec rules of the Desktop Entry
//                             Specification, where %F gives each folder as an argument of its
//                             own (see SplitDesktopEntryExec).
// A line the parser refuses ends with status 125 and the parser's reason.
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

std::string Joined(const Arguments& folders, std::string (*each)(const std::string&)) {
    std::string joined;
    for (const std::string& folder : folders) {
        joined += (joined.empty() ? "" : " ") + each(folder);
    }
    return joined;
}

std::string GlibQuoted(const std::string& folder) {
    gchar* quoted = g_shell_quote(folder.c_str());
    std::string text(quoted);
    g_free(quoted);
    return text;
}

std::string NemoUri(const std::string& folder, char quote) {
    gchar* uri = g_filename_to_uri(folder.c_str(), nullptr, nullptr);
    std::string text = std::string(1, quote) + (uri != nullptr ? uri : "") + quote;
    g_free(uri);
    return text;
}

char nemoQuote = '"';
bool nemoKeepsBackslashes = false;

// Inside double quotes Nemo puts a backslash before '"' and '\'; inside single quotes it ends
// the quoting for a "'", gives it escaped and starts the quoting again.
std::string NemoPath(const std::string& folder, char quote) {
    std::string text(1, quote);
    for (const char character : folder) {
        if (quote == '"' && (character == '"' || (character == '\\' && !nemoKeepsBackslashes))) {
            text += '\\';
        }
        text +=
            quote == '\'' && character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return text + quote;
}

// command with every "%" field replaced by what put gives for its letter ("%%" is one "%").
std::string Expanded(const std::string& command, std::string (*put)(char, const Arguments&),
                     const Arguments& folders) {
    std::string line;
    for (std::size_t at = 0; at < command.size(); ++at) {
        if (command[at] != '%' || at + 1 == command.size()) {
            line += command[at];
            continue;
        }
        const char field = command[++at];
        line += field == '%' ? std::string("%") : put(field, folders);
    }
    return line;
}

std::string NemoField(char field, const Arguments& folders) {
    if (field != 'U' && field != 'F' && field != 'P') {
        return std::string("%") + field;
    }
    std::string joined;
    for (const std::string& folder : folders) {
        joined += (joined.empty() ? "" : " ") +
                  (field == 'U' ? NemoUri(folder, nemoQuote) : NemoPath(folder, nemoQuote));
    }
    return joined;
}

std::string GlibQuotedField(char field, const Arguments& folders) {
    return field == 'F' ? Joined(folders, GlibQuoted) : std::string("%") + field;
}

std::optional<Arguments> GlibParsed(const std::string& line) {
    gchar** argv = nullptr;
    GError* error = nullptr;
    if (!g_shell_parse_argv(line.c_str(), nullptr, &argv, &error)) {
        std::fprintf(stderr, "file_manager_exec: GLib refuses '%s': %s\n", line.c_str(),
                     error->message);
        g_error_free(error);
        return std::nullopt;
    }
    Arguments arguments(argv, argv + g_strv_length(argv));
    g_strfreev(argv);
    return arguments;
}

// The Exec key of the Desktop Entry Specification, taken apart by its rules as written:
//  1. The value is a string: "\s", "\n", "\t", "\r" and "\\" stand for a blank, a newline, a tab,
//     a carriage return and a backslash.
//  2. Arguments are separated by blanks. An argument may be quoted in double quotes; inside them
//     '"', '`', '$' and '\' are each escaped by a backslash, and any other backslash is wrong.
//     Outside quotes the reserved characters (blank, tab, newline, '"', ''', '\', '>', '<', '~',
//     '|', '&', ';', '$', '*', '?', '#', '(', ')', '`') may not stand.
//  3. %F stands alone as an argument and gives each file as an argument of its own. A field code
//     inside quotes is wrong; these entries use no other field code, so any other "%" is refused.
std::optional<Arguments> SplitDesktopEntryExec(const std::string& value, const Arguments& files) {
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] == '\\' && at + 1 < value.size()) {
            const char next = value[++at];
            text += next == 's'   ? ' '
                    : next == 'n' ? '\n'
                    : next == 't' ? '\t'
                    : next == 'r' ? '\r'
                                  : next;
            continue;
        }
        text += value[at];
    }
    const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    Arguments arguments;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    const auto endWord = [&]() -> bool {
        if (inWord) {
            if (word == "%F") {
                arguments.insert(arguments.end(), files.begin(), files.end());
            } else if (word.find('%') != std::string::npos) {
                return false;
            } else {
                arguments.push_back(word);
            }
        }
        word.clear();
        inWord = false;
        return true;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (quoted) {
            if (character == '"') {
                quoted = false;
            } else if (character == '\\') {
                if (at + 1 == text.size() ||
                    std::string("\"`$\\").find(text[at + 1]) == std::string::npos) {
                    return std::nullopt;
                }
                word += text[++at];
            } else if (character == '%') {
                return std::nullopt;
            } else {
                word += character;
            }
        } else if (character == ' ') {
            if (!endWord()) {
                return std::nullopt;
            }
        } else if (character == '"') {
            quoted = true;
            inWord = true;
        } else if (reserved.find(character) != std::string::npos) {
            return std::nullopt;
        } else {
            word += character;
            inWord = true;
        }
    }
    if (quoted || !endWord()) {
        return std::nullopt;
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: file_manager_exec STYLE COMMAND FOLDER...\n");
        return 125;
    }
    const std::string style = argv[1];
    const std::string command = argv[2];
    const Arguments folders(argv + 3, argv + argc);
    std::optional<Arguments> arguments;
    if (style == "nemo-double" || style == "nemo-single" || style == "nemo-double-before-2022") {
        nemoQuote = style == "nemo-single" ? '\'' : '"';
        nemoKeepsBackslashes = style == "nemo-double-before-2022";
        arguments = GlibParsed(Expanded(command, NemoField, folders));
    } else if (style == "glib-quoted") {
        arguments = GlibParsed(Expanded(command, GlibQuotedField, folders));
    } else if (style == "desktop-entry") {
        arguments = SplitDesktopEntryExec(command, folders);
        if (!arguments) {
            std::fprintf(stderr, "file_manager_exec: not a valid Exec line: '%s'\n",
                         command.c_str());
        }
    } else {
        std::fprintf(stderr, "file_manager_exec: unknown style %s\n", style.c_str());
        return 125;
    }
    if (!arguments || arguments->empty()) {
        return 125;
    }
    std::vector<char*> pointers;
    for (std::string& argument : *arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    ::execvp(pointers[0], pointers.data());
    std::perror(pointers[0]);
    return 127;
}
