#!/bin/bash
# Each file manager's action, as installed, run the way its file manager runs it: its field code
# replaced by a folder as that file manager puts it in, the line taken apart by the parser that
# file manager uses (GLib's for Nemo and Caja, the Desktop Entry rules for Dolphin), with the
# installed program first on PATH. For every folder name, even one with a backslash, a quote, a
# "$", a "%", a newline or a leading "-", today's folder appears inside that very folder and in
# no other.
set -euo pipefail
cmake=$1
build=$2
exec_as=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
export PATH=$work/prefix/bin:$PATH
share=$work/prefix/share

fail() {
    echo "$1"
    exit 1
}

# The value of key in group of a key file.
value() {
    awk -v group="[$2]" -v key="$3" '
        /^\[/ { inside = ($0 == group) }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

# Names that a parser which drops a backslash, or splits at a newline, would send elsewhere;
# the folders they would reach are there too ("decoys"), as in a real home.
# shellcheck disable=SC2016 # the names hold "$" and "`" as they are
names=('a\$b' 'a\\b' 'a\"b' "it's" 'a`b`' '100%' '%F %U %P' 'a$HOME' $'new\nline' '-d'
    '--dry-run' '日本 語' ' ')
# shellcheck disable=SC2016 # as above
decoys=('a$b' 'a\b' 'a"b' 'new' 'line' 'd' 'a')

# Runs command the way style does for each name in a folder of its own, and expects exactly
# one dated folder inside it and none anywhere else.
run_each() {
    local what=$1 style=$2 command=$3
    local place="$work/$what"
    mkdir "$place"
    for decoy in "${decoys[@]}"; do
        mkdir "$place/$decoy"
    done
    for name in "${names[@]}"; do
        local target="$place/$name"
        mkdir "$target"
        (cd "$place" && "$exec_as" "$style" "$command" "$target" </dev/null >"$work/out" 2>&1) ||
            fail "$what: failed for '$name': $(cat "$work/out")"
        local made
        made=$(ls -A "$target")
        if ! [[ $made =~ ^[0-9]{8}$ ]] || [ ! -d "$target/$made" ]; then
            fail "$what: made '$made' in '$name'"
        fi
        rm -r "${target:?}/$made"
    done
    for decoy in "${decoys[@]}"; do
        [ -z "$(ls -A "$place/$decoy")" ] || fail "$what: made something in '$decoy'"
    done
    echo "$what: $command"
}

menu=$share/kio/servicemenus/tarvoline-create-here.desktop
[ "$(value "$menu" "Desktop Entry" Type)" = Service ] || fail "the service menu is no service"
[ "$(value "$menu" "Desktop Entry" MimeType)" = "inode/directory;" ] || fail "not for folders"
action=$(value "$menu" "Desktop Entry" Actions)
run_each dolphin desktop-entry "$(value "$menu" "Desktop Action ${action%;}" Exec)"

for nemo in "$share"/nemo/actions/*.nemo_action; do
    what="nemo $(basename "$nemo" .nemo_action)"
    exec_line=$(value "$nemo" "Nemo Action" Exec)
    quote=$(value "$nemo" "Nemo Action" Quote)
    run_each "$what" "nemo-$quote" "$exec_line"
    case $(value "$nemo" "Nemo Action" Selection) in
        # Older releases also keep a path's backslashes, which GLib's parser then reads as
        # escapes: the selected folder is safe from that only as a URI. (For the folder shown
        # they give a path whatever the line says.)
        s) run_each "$what, before 2022" "nemo-$quote-before-2022" "$exec_line" ;;
        none) ;;
        *) fail "$nemo: unexpected selection" ;;
    esac
done

caja=$share/file-manager/actions/tarvoline-create-here.desktop
[ "$(value "$caja" "Desktop Entry" Type)" = Action ] || fail "the Caja entry is no action"
profile=$(value "$caja" "Desktop Entry" Profiles)
[ "$(value "$caja" "X-Action-Profile ${profile%;}" MimeTypes)" = "inode/directory;" ] ||
    fail "the Caja action is not for folders"
run_each caja glib-quoted "$(value "$caja" "X-Action-Profile ${profile%;}" Exec)"
