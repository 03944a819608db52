#include "cli/CommandLine.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "cli/CommandLineText.h"
#include "cli/FolderOperand.h"
#include "engine/chkFunction.h"

namespace tarvoline {

namespace {

enum class Option {
    Mode,
    DateFormat,
    TimeFormat,
    Days,
    Separator,
    Separate,
    Numbers,
    Next,
    Open,
    Label,
    LabelFromSettings,
    DryRun,
    Json,
    Quiet,
    Utf8,
    Help
};

struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
};

constexpr std::array kOptions{
    OptionName{"--mode", Option::Mode, true},
    OptionName{"--date-format", Option::DateFormat, true},
    OptionName{"--time-format", Option::TimeFormat, true},
    OptionName{"--days", Option::Days, true},
    OptionName{"--separator", Option::Separator, true},
    OptionName{"--separate", Option::Separate, true},
    OptionName{"--numbers", Option::Numbers, true},
    OptionName{"--next", Option::Next, false},
    OptionName{"--open", Option::Open, false},
    OptionName{"--label", Option::Label, true},
    OptionName{"--label-from-settings", Option::LabelFromSettings, false},
    OptionName{"--dry-run", Option::DryRun, false},
    OptionName{"--json", Option::Json, false},
    OptionName{"--quiet", Option::Quiet, false},
#ifdef _WIN32
    OptionName{"--utf-8", Option::Utf8, false},
#endif
    OptionName{"--help", Option::Help, false},
    OptionName{"-h", Option::Help, false},
};

// The options Qt documents for every application, which the window hands on to it: a session
// manager restores the window with "-session", a user may pick "-platform" or "-style".
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};

constexpr std::array kToolkitOptions{
    ToolkitOption{"-platform", true},        ToolkitOption{"-platformpluginpath", true},
    ToolkitOption{"-platformtheme", true},   ToolkitOption{"-plugin", true},
    ToolkitOption{"-qwindowgeometry", true}, ToolkitOption{"-qwindowicon", true},
    ToolkitOption{"-qwindowtitle", true},    ToolkitOption{"-reverse", false},
    ToolkitOption{"-session", true},         ToolkitOption{"-display", true},
    ToolkitOption{"-geometry", true},        ToolkitOption{"-style", true},
    ToolkitOption{"-stylesheet", true},      ToolkitOption{"-widgetcount", false},
};

// Those Qt also takes as one word with "=" and the value.
constexpr std::array<std::string_view, 3> kToolkitValueOptions{
    "-style=", "-stylesheet=", "-qmljsdebugger="};

const ToolkitOption* FindToolkitOption(std::string_view word) {
    for (const ToolkitOption& option : kToolkitOptions) {
        if (option.name == word) {
            return &option;
        }
    }
    return nullptr;
}

bool IsToolkitOptionWithValue(std::string_view word) {
    for (std::string_view prefix : kToolkitValueOptions) {
        if (word.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// Where the leading options of the toolkit end: the first word that is none of them or their
// values, or the size of args when all of them are. A value that is missing ends them at the
// option that needs it.
std::size_t ToolkitOptionsEnd(const std::vector<std::string>& args) {
    std::size_t at = 0;
    while (at < args.size()) {
        const ToolkitOption* option = FindToolkitOption(args[at]);
        if (option == nullptr && !IsToolkitOptionWithValue(args[at])) {
            break;
        }
        const std::size_t next = at + (option != nullptr && option->takesValue ? 2 : 1);
        if (next > args.size()) {
            break;
        }
        at = next;
    }
    return at;
}

// Explorer has no per-user actions to add: Windows gets its entries from the installer.
#ifdef _WIN32
constexpr bool kHasFileManagerSetup = false;
#else
constexpr bool kHasFileManagerSetup = true;
#endif

// What is wrong with the words; caught where the parse ends.
struct UsageError {
    std::string message;
};

bool IsHelp(std::string_view word) {
    return word == "--help" || word == "-h";
}

bool IsVersion(std::string_view word) {
    return word == "--version";
}

const OptionName* FindOption(std::string_view word) {
    const std::string_view name = word.substr(0, word.find('='));
    for (const OptionName& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// A count or a number as the window's three-digit fields take it.
bool IsFieldNumber(std::string_view text) {
    return text.size() <= 3 && IsDigitsOnly(text);
}

// The index of value in names, or its own digit when it is one of the indexes.
int Choice(std::string_view option, std::string_view value,
           std::initializer_list<std::string_view> names) {
    int index = 0;
    for (std::string_view name : names) {
        if (value == name || value == std::to_string(index)) {
            return index;
        }
        ++index;
    }
    std::string known;
    for (std::string_view name : names) {
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    throw UsageError{
        CommandLineText("usage.choice", {option, known, std::to_string(index - 1), Quoted(value)})};
}

DayShift ParseDays(std::string_view value) {
    std::string_view count = value;
    const bool before = count.starts_with('-');
    if (before || count.starts_with('+')) {
        count.remove_prefix(1);
    }
    if (!IsFieldNumber(count)) {
        throw UsageError{CommandLineText("usage.days", {Quoted(value)})};
    }
    if (std::stoi(std::string(count)) == 0) {
        return {DateChoice::Today, {}};
    }
    return {before ? DateChoice::DaysBefore : DateChoice::DaysAfter, std::string(count)};
}

Separator ParseSeparator(std::string_view value) {
    if (value == "-") {
        return Separator::Hyphen;
    }
    if (value == "_") {
        return Separator::Underscore;
    }
    throw UsageError{CommandLineText("usage.separator", {Quoted(value)})};
}

SeparatorPlaces ParseSeparate(std::string_view value) {
    if (value == "none") {
        return {};
    }
    SeparatorPlaces places;
    std::string_view rest = value;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view place = rest.substr(0, comma);
        if (place == "ymd") {
            places.ymd = true;
        } else if (place == "hms") {
            places.hms = true;
        } else if (place == "dt") {
            places.dt = true;
        } else if (place == "num") {
            places.num = true;
        } else {
            throw UsageError{CommandLineText("usage.separate", {Quoted(value)})};
        }
        if (comma == std::string_view::npos) {
            return places;
        }
        rest.remove_prefix(comma + 1);
    }
}

NumberRange ParseNumbers(std::string_view value) {
    const std::size_t dash = value.find('-');
    const std::string_view start = value.substr(0, dash);
    const std::string_view end =
        dash == std::string_view::npos ? std::string_view() : value.substr(dash + 1);
    if (!IsFieldNumber(start) || (dash != std::string_view::npos && !IsFieldNumber(end))) {
        throw UsageError{CommandLineText("usage.numbers", {Quoted(value)})};
    }
    // The window keeps the end at least as large as the start; a range running backwards
    // would make nothing and still report success.
    if (!end.empty() && std::stoi(std::string(end)) < std::stoi(std::string(start))) {
        throw UsageError{CommandLineText("usage.numbers-backwards", {Quoted(end), Quoted(start)})};
    }
    return {std::string(start), std::string(end)};
}

void Apply(const OptionName& option, std::string_view value, CreateOptions& options) {
    switch (option.option) {
        case Option::Mode:
            options.nameMode =
                static_cast<NameMode>(Choice(option.name, value, {"date", "datetime"}));
            break;
        case Option::DateFormat:
            options.dateFormat = static_cast<DateLayout>(
                Choice(option.name, value, {"yyyymmdd", "yyyymm", "mmdd", "yymmdd", "yymm"}));
            break;
        case Option::TimeFormat:
            options.timeFormat =
                static_cast<TimeLayout>(Choice(option.name, value, {"hhmmss", "hhmm"}));
            break;
        case Option::Days:
            options.days = ParseDays(value);
            break;
        case Option::Separator:
            options.separator = ParseSeparator(value);
            break;
        case Option::Separate:
            options.separate = ParseSeparate(value);
            break;
        case Option::Numbers:
            options.numbers = ParseNumbers(value);
            break;
        case Option::Next:
            options.next = true;
            break;
        case Option::Open:
            options.open = true;
            break;
        case Option::Label:
            options.label = std::string(value);
            break;
        case Option::LabelFromSettings:
            options.labelFromSettings = true;
            break;
        case Option::DryRun:
            options.dryRun = true;
            break;
        case Option::Json:
            options.report.json = true;
            break;
        case Option::Quiet:
            options.report.quiet = true;
            break;
        case Option::Utf8:
            options.utf8Output = true;
            break;
        case Option::Help:
            break;
    }
}

// The words after "create". True when they ask for the help text.
bool ParseCreate(const std::vector<std::string>& args, CreateOptions& options) {
    bool help = false;
    bool operandsOnly = false;
    for (std::size_t at = 1; at < args.size(); ++at) {
        const std::string& word = args[at];
        if (operandsOnly || word == "-" || !word.starts_with('-')) {
            const std::optional<std::string> folder = FolderOperand(word);
            if (!folder) {
                throw UsageError{CommandLineText("usage.not-a-folder-uri", {Quoted(word)})};
            }
            options.folders.push_back(*folder);
            continue;
        }
        if (word == "--") {
            operandsOnly = true;
            continue;
        }
        const OptionName* option = FindOption(word);
        if (option == nullptr) {
            throw UsageError{
                CommandLineText("usage.unknown-option", {Quoted(word.substr(0, word.find('=')))})};
        }
        const std::size_t equals = word.find('=');
        std::string_view value;
        if (!option->takesValue) {
            if (equals != std::string::npos) {
                throw UsageError{CommandLineText("usage.takes-no-value", {option->name})};
            }
        } else if (equals != std::string::npos) {
            value = std::string_view(word).substr(equals + 1);
        } else if (at + 1 < args.size()) {
            value = args[++at];
        } else {
            throw UsageError{CommandLineText("usage.needs-value", {option->name})};
        }
        help = help || option->option == Option::Help;
        Apply(*option, value, options);
    }
    if (options.next && !options.numbers && !help) {
        throw UsageError{std::string(CommandLineText("usage.next-needs-numbers"))};
    }
    return help;
}

// The words after "setup-file-managers": nothing, --remove or a help option.
CommandLine::Kind ParseSetup(const std::vector<std::string>& args, bool& remove) {
    for (std::size_t at = 1; at < args.size(); ++at) {
        if (IsHelp(args[at])) {
            return CommandLine::Kind::Help;
        }
        if (args[at] != "--remove") {
            throw UsageError{CommandLineText("usage.setup-takes", {Quoted(args[at])})};
        }
        remove = true;
    }
    return CommandLine::Kind::SetupFileManagers;
}

// The words after "undo": nothing, --dry-run or a help option.
CommandLine::Kind ParseUndo(const std::vector<std::string>& args, bool& dryRun) {
    for (std::size_t at = 1; at < args.size(); ++at) {
        if (IsHelp(args[at])) {
            return CommandLine::Kind::Help;
        }
        if (args[at] != "--dry-run") {
            throw UsageError{CommandLineText("usage.undo-takes", {Quoted(args[at])})};
        }
        dryRun = true;
    }
    return CommandLine::Kind::Undo;
}

// The window takes the toolkit's options and nothing else: the first word that is not one, or
// an option without its value, is the error.
[[noreturn]] void ThrowAfterToolkitOptions(const std::vector<std::string>& args) {
    const std::size_t end = ToolkitOptionsEnd(args);
    if (end == args.size()) {
        throw UsageError{std::string(CommandLineText("usage.toolkit-options"))};
    }
    const std::string& word = args[end];
    if (FindToolkitOption(word) != nullptr) {
        throw UsageError{CommandLineText("usage.needs-value", {Quoted(word)})};
    }
    if (word.starts_with('-')) {
        throw UsageError{CommandLineText("usage.unknown-option", {Quoted(word)})};
    }
    throw UsageError{CommandLineText("usage.window-takes", {Quoted(word)})};
}

}  // namespace

bool WantsCommandLine(const std::vector<std::string>& args) {
    return ToolkitOptionsEnd(args) < args.size();
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    try {
        const std::string first = args.empty() ? std::string() : args.front();
        if (IsHelp(first)) {
            line.kind = CommandLine::Kind::Help;
        } else if (IsVersion(first)) {
            line.kind = CommandLine::Kind::Version;
        } else if (first == "create") {
            line.kind = ParseCreate(args, line.options) ? CommandLine::Kind::Help
                                                        : CommandLine::Kind::Create;
        } else if (kHasFileManagerSetup && first == "setup-file-managers") {
            line.kind = ParseSetup(args, line.remove);
        } else if (first == "undo") {
            line.kind = ParseUndo(args, line.undoDryRun);
        } else if (FindOption(first) != nullptr) {
            throw UsageError{
                CommandLineText("usage.create-option", {Quoted(first.substr(0, first.find('=')))})};
        } else if (FindToolkitOption(first) != nullptr || IsToolkitOptionWithValue(first)) {
            ThrowAfterToolkitOptions(args);
        } else if (first.starts_with('-')) {
            throw UsageError{CommandLineText("usage.unknown-option", {Quoted(first)})};
        } else {
            throw UsageError{CommandLineText("usage.unknown-command", {Quoted(first)})};
        }
    } catch (const UsageError& error) {
        line.kind = CommandLine::Kind::Error;
        line.error = CommandLineText("usage.see-help", {error.message});
    }
    if (line.kind != CommandLine::Kind::Create) {
        line.options = {};
    }
    return line;
}

}  // namespace tarvoline
