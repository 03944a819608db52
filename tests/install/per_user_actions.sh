#!/bin/bash
# tarvoline setup-file-managers in a home of its own: the Nautilus script and the Thunar action
# are added once however often it runs, each runs as its file manager runs it (Thunar's command
# taken apart by GLib's parser, as Thunar does) and today's folder appears in the very folder,
# whatever its name; the user's own Thunar action stays as it was, and --remove leaves Thunar's
# file byte for byte as it was before. A run in another language replaces or removes the entries
# named in the language of the run before.
set -euo pipefail
program=$1
exec_as=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Thunar" "$work/program"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$program" "$work/program/tarvoline"
program=$work/program/tarvoline
uca=$XDG_CONFIG_HOME/Thunar/uca.xml
cat >"$uca" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action>
	<icon>utilities-terminal</icon>
	<name>Open Terminal Here</name>
	<unique-id>1703300000000000-1</unique-id>
	<command>exo-open --working-directory %f --launch TerminalEmulator</command>
	<description>Example for a custom action &amp; more</description>
	<patterns>*</patterns>
	<startup-notify/>
	<directories/>
</action>
</actions>
XML
cp "$uca" "$work/uca.before"

fail() {
    echo "$1"
    exit 1
}

expect_dated_folder() {
    local made
    made=$(ls -A "$1")
    if ! [[ $made =~ ^[0-9]{8}$ ]] || [ ! -d "$1/$made" ]; then
        fail "$2: made '$made'"
    fi
}

"$program" setup-file-managers >/dev/null
"$program" setup-file-managers >"$work/said"
grep -q "^Nautilus: added " "$work/said" || fail "no word of Nautilus: $(cat "$work/said")"
xmllint --noout "$uca" || fail "Thunar's file is no longer XML"
[ "$(grep -c "<unique-id>tarvoline-create-here</unique-id>" "$uca")" -eq 1 ] ||
    fail "not exactly one Thunar action of Tarvoline"
# The user's action, every line of it, is still there in its order.
diff <(grep -v "^<?xml\|actions>" "$work/uca.before") \
    <(awk '/<action>/ { n++ } n == 1' "$uca" | awk '1; /<\/action>/ { exit }') ||
    fail "the user's own Thunar action changed"

script="$XDG_DATA_HOME/nautilus/scripts/日付フォルダをここに作成"
[ -x "$script" ] || fail "the Nautilus script is not executable"
shellcheck "$script" || fail "the Nautilus script does not pass shellcheck"
# Nautilus: in the folder shown with nothing selected, then with a selected folder.
mkdir -p "$work/shown 作業" "$work/parent/selected folder"
(cd "$work/shown 作業" && "$script" </dev/null >/dev/null)
expect_dated_folder "$work/shown 作業" "nautilus, the folder shown"
(cd "$work/parent" && "$script" "selected folder" </dev/null >/dev/null)
expect_dated_folder "$work/parent/selected folder" "nautilus, a selected folder"

# Thunar: each folder put in for %F through g_shell_quote, the line split by g_shell_parse_argv.
command=$(xmllint --xpath \
    'string(//action[unique-id="tarvoline-create-here"]/command)' "$uca")
# shellcheck disable=SC2016 # the names hold "$" and "`" as they are
for name in 'a\$b' 'a\\b' 'a\"b' "it's" 'a`b`' '100%' '%F' $'new\nline' '-d' '作業 中'; do
    mkdir "$work/$name"
    "$exec_as" glib-quoted "$command" "$work/$name" </dev/null >/dev/null ||
        fail "thunar: '$command' failed for '$name'"
    expect_dated_folder "$work/$name" "thunar, '$name'"
done

"$program" setup-file-managers --remove >/dev/null
[ ! -e "$script" ] || fail "the Nautilus script is still there"
cmp -s "$uca" "$work/uca.before" || fail "removing changed Thunar's file: $(diff "$work/uca.before" "$uca")"

# The entries are named in the user's language; whichever language added them, a run in another
# one replaces them (no second entry) or removes them.
in_language() {
    local language=$1
    shift
    case $language in
        ja) "$@" ;;
        en) env LC_ALL= LC_MESSAGES= LANGUAGE= LANG=en_US.UTF-8 "$@" ;;
    esac
}
scripts=$XDG_DATA_HOME/nautilus/scripts
declare -A script_of=([ja]="$scripts/日付フォルダをここに作成" [en]="$scripts/Create a Dated Folder Here")
declare -A name_of=([ja]=日付フォルダをここに作成 [en]="Create a Dated Folder Here")
# Each step: the languages of the runs that add, then the language of the run that removes.
for steps in "ja en" "en ja" "ja en ja" "en ja en"; do
    read -ra added <<<"$steps"
    for language in "${added[@]}"; do
        in_language "$language" "$program" setup-file-managers >/dev/null
    done
    last=${added[-1]}
    what="added in ${steps// / then }"
    [ "$(ls -A "$scripts")" = "$(basename "${script_of[$last]}")" ] ||
        fail "$what: the scripts are $(ls -A "$scripts")"
    [ "$(grep -c "<unique-id>tarvoline-create-here</unique-id>" "$uca")" -eq 1 ] ||
        fail "$what: not exactly one Thunar action of Tarvoline"
    [ "$(xmllint --xpath 'string(//action[unique-id="tarvoline-create-here"]/name)' "$uca")" = \
        "${name_of[$last]}" ] || fail "$what: Thunar's action is not named in $last"
    shellcheck "${script_of[$last]}" || fail "$what: the script does not pass shellcheck"
    remover=ja
    [ "$last" = en ] || remover=en
    in_language "$remover" "$program" setup-file-managers --remove >"$work/said"
    grep -qF "Nautilus: removed ${script_of[$last]}" "$work/said" ||
        fail "$what, removed in $remover: $(cat "$work/said")"
    [ ! -e "$scripts" ] || fail "$what, removed in $remover: left $(ls -A "$scripts")"
    cmp -s "$uca" "$work/uca.before" || fail "$what, removed in $remover: Thunar's file changed"
done
echo "per-user actions: added once, each ran once, removed without a trace, in either language"
