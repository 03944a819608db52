#!/bin/bash
# Each file manager's action, as installed, run once the way its file manager runs it: the
# command line it declares, its folder token replaced by a fresh folder as that file manager
# quotes it, with the installed program first on PATH. Today's folder appears inside.
set -euo pipefail
cmake=$1
build=$2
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

# Runs command with its token replaced by quoted, in a folder of its own with a blank and
# Japanese in its name, and expects exactly one dated folder inside.
run_once() {
    local what=$1 command=$2 token=$3 quote=$4
    local target="$work/$what 作業"
    mkdir "$target"
    [[ $command == *"$token"* ]] || fail "$what: no $token in '$command'"
    local line=${command//"$token"/"$quote$target$quote"}
    (cd "$work" && sh -c "$line" </dev/null >"$work/out" 2>&1) || fail "$what: '$line' failed: $(cat "$work/out")"
    local made
    made=$(ls -A "$target")
    if ! [[ $made =~ ^[0-9]{8}$ ]] || [ ! -d "$target/$made" ]; then
        fail "$what: made '$made'"
    fi
    echo "$what: $line"
}

menu=$share/kio/servicemenus/tarvoline-create-here.desktop
[ "$(value "$menu" "Desktop Entry" Type)" = Service ] || fail "the service menu is no service"
[ "$(value "$menu" "Desktop Entry" MimeType)" = "inode/directory;" ] || fail "not for folders"
action=$(value "$menu" "Desktop Entry" Actions)
run_once dolphin "$(value "$menu" "Desktop Action ${action%;}" Exec)" %F "'"

for nemo in "$share"/nemo/actions/*.nemo_action; do
    [ "$(value "$nemo" "Nemo Action" Quote)" = double ] || fail "$nemo: paths unquoted"
    exec_line=$(value "$nemo" "Nemo Action" Exec)
    case $(value "$nemo" "Nemo Action" Selection) in
        s) token=%F ;;
        none) token=%P ;;
        *) fail "$nemo: unexpected selection" ;;
    esac
    run_once "nemo $(basename "$nemo" .nemo_action)" "$exec_line" "$token" '"'
done

caja=$share/file-manager/actions/tarvoline-create-here.desktop
[ "$(value "$caja" "Desktop Entry" Type)" = Action ] || fail "the Caja entry is no action"
profile=$(value "$caja" "Desktop Entry" Profiles)
[ "$(value "$caja" "X-Action-Profile ${profile%;}" MimeTypes)" = "inode/directory;" ] ||
    fail "the Caja action is not for folders"
run_once caja "$(value "$caja" "X-Action-Profile ${profile%;}" Exec)" %F "'"
