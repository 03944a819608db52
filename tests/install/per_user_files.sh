#!/bin/bash
# tarvoline setup-file-managers never loses or replaces a file that is not its own, as the user
# (nobody through setpriv when the test runs as root, with a home of that user's own):
# - a Thunar file, or a Nautilus script in its place, that cannot be read stops the command with
#   the reason and status 2, and no file changes: mode 000, and root's file of mode 0600;
# - a script of the user's own under the script's name, or under its name in another language,
#   is left as it is;
# - a linked Thunar file stays a link, its target edited, and --remove gives back its bytes;
# - --remove takes away Thunar's file when only the skeleton is left, and the folders it would
#   have made once they are empty, and nothing of the user's;
# - once the program is gone, each entry says so on standard error and in a desktop notice.
set -euo pipefail
program=$1
standin=$2
exec_as=$3
work=$(mktemp -d)
bus_pid=
cleanup() {
    [ -z "$bus_pid" ] || kill "$bus_pid"
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
mkdir "$work/program"
cp "$program" "$work/program/tarvoline"
program=$work/program/tarvoline
chmod -R a+rX "$work/program"
export XDG_RUNTIME_DIR=$work/no-runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
root=no
[ "$(id -u)" -ne 0 ] || root=yes

fail() {
    echo "$1"
    exit 1
}

# Runs a command as the user: nobody when the test is root, who may read any file.
as_user() {
    if [ $root = yes ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        "$@"
    fi
}

# A home of the user's own with a Thunar file holding an action of the user's.
fresh_home() {
    home=$work/$1
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
    uca=$XDG_CONFIG_HOME/Thunar/uca.xml
    script=$XDG_DATA_HOME/nautilus/scripts/日付フォルダをここに作成
    mkdir -p "$XDG_CONFIG_HOME/Thunar" "$XDG_DATA_HOME"
    cat >"$uca" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action>
	<icon>utilities-terminal</icon>
	<name>Open Terminal Here</name>
	<unique-id>1703300000000000-1</unique-id>
	<command>exo-open --working-directory %f --launch TerminalEmulator</command>
	<patterns>*</patterns>
	<directories/>
</action>
</actions>
XML
    [ $root = no ] || chown -R 65534:65534 "$home"
}

# Every file and folder in the home with its mode, owner, size and time of change.
listing() {
    (cd "$home" && find . -printf '%p %m %u %s %T@\n' | sort)
}

# Runs setup-file-managers with its words as the user and expects it to stop: status 2, the
# file named with the reason, and no file in the home changed.
expect_refused() {
    local why=$1 file=$2
    shift 2
    local before
    before=$(listing)
    local status=0
    as_user "$program" setup-file-managers "$@" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$why: status $status, said $(cat "$work/out" "$work/err")"
    grep -qF "'$file'" "$work/err" || fail "$why: does not name $file: $(cat "$work/err")"
    grep -q "nothing was changed" "$work/err" || fail "$why: no word that nothing changed"
    [ "$before" = "$(listing)" ] || fail "$why: the home changed"
}

# Thunar's file unreadable: at mode 000, and root's with mode 0600 where the test is root.
fresh_home unreadable
chmod 000 "$uca"
expect_refused "a Thunar file at mode 000" "$uca"
[ ! -e "$script" ] || fail "the Nautilus script was added all the same"
if [ $root = yes ]; then
    fresh_home roots
    chown root:root "$uca"
    chmod 600 "$uca"
    expect_refused "root's Thunar file of mode 0600" "$uca"
    expect_refused "root's Thunar file of mode 0600, removing" "$uca" --remove
fi

# Added, then the file made unreadable: --remove leaves both entries.
fresh_home remove-unreadable
as_user "$program" setup-file-managers >/dev/null
chmod 000 "$uca"
expect_refused "removing from a Thunar file at mode 000" "$uca" --remove
[ -x "$script" ] || fail "the Nautilus script went all the same"

# A script in the Nautilus script's place that cannot be read, or that is the user's own.
fresh_home script-unreadable
mkdir -p "$(dirname "$script")"
echo 'echo mine' >"$script"
chmod 000 "$script"
[ $root = no ] || chown -R 65534:65534 "$home"
expect_refused "a Nautilus script at mode 000" "$script"
chmod 700 "$script"
expect_refused "the user's own script of that name" "$script"
expect_refused "the user's own script of that name, removing" "$script" --remove

# A script under the name the entry has in another language: one that cannot be read stops the
# command (it may be the entry of a run in that language); one of the user's own stays as it
# is, the entry added and removed beside it.
fresh_home other-language
theirs="$XDG_DATA_HOME/nautilus/scripts/Create a Dated Folder Here"
mkdir -p "$(dirname "$theirs")"
echo 'echo mine' >"$theirs"
chmod 000 "$theirs"
[ $root = no ] || chown -R 65534:65534 "$home"
expect_refused "an unreadable script under the English name" "$theirs"
chmod 700 "$theirs"
as_user "$program" setup-file-managers >/dev/null
[ -x "$script" ] || fail "no Nautilus script beside the user's own of the English name"
as_user "$program" setup-file-managers --remove >/dev/null
[ ! -e "$script" ] || fail "the Nautilus script stayed beside the user's own of the English name"
[ "$(cat "$theirs")" = "echo mine" ] || fail "the user's own script of the English name changed"

# A linked Thunar file, as dotfile managers keep it.
fresh_home linked
mkdir "$home/dotfiles"
mv "$uca" "$home/dotfiles/uca.xml"
ln -s ../../dotfiles/uca.xml "$uca"
cp "$home/dotfiles/uca.xml" "$work/linked.before"
[ $root = no ] || chown -R 65534:65534 "$home"
as_user "$program" setup-file-managers >/dev/null
[ -L "$uca" ] || fail "the linked Thunar file is no longer a link"
grep -q "tarvoline-create-here" "$home/dotfiles/uca.xml" || fail "the link's target has no action"
grep -q "Open Terminal Here" "$home/dotfiles/uca.xml" || fail "the user's action is gone"
as_user "$program" setup-file-managers --remove >/dev/null
[ -L "$uca" ] || fail "removing made the linked Thunar file a file"
cmp -s "$home/dotfiles/uca.xml" "$work/linked.before" || fail "removing did not give back the file"

# A home without either: --remove leaves it as it was, apart from what Thunar keeps of its own.
fresh_home fresh
rm -r "$XDG_CONFIG_HOME/Thunar"
as_user "$program" setup-file-managers >/dev/null
as_user "$program" setup-file-managers --remove >"$work/out"
grep -q "^Thunar: removed $uca, which held nothing else" "$work/out" ||
    fail "the skeleton was not removed: $(cat "$work/out")"
for gone in "$XDG_CONFIG_HOME/Thunar" "$XDG_DATA_HOME/nautilus"; do
    [ ! -e "$gone" ] || fail "$gone is still there"
done
if [ ! -d "$XDG_CONFIG_HOME" ] || [ ! -d "$XDG_DATA_HOME" ]; then
    fail "a folder of the user's went"
fi
as_user "$program" setup-file-managers >/dev/null
touch "$XDG_CONFIG_HOME/Thunar/accels.scm"
as_user "$program" setup-file-managers --remove >/dev/null
if [ -e "$uca" ] || [ ! -e "$XDG_CONFIG_HOME/Thunar/accels.scm" ]; then
    fail "Thunar's own file went, or the skeleton stayed"
fi

# The program uninstalled: each entry says so instead of failing unseen.
fresh_home gone
as_user "$program" setup-file-managers >/dev/null
mkdir "$work/bus"
env -u XDG_RUNTIME_DIR dbus-daemon --session --address="unix:path=$work/bus/socket" --nofork --print-pid \
    >"$work/bus/pid" 2>"$work/bus/daemon.log" &
bus_pid=$!
for _ in $(seq 50); do
    [ -S "$work/bus/socket" ] && break
    sleep 0.1
done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus/socket
"$standin" "$work/bus/log" org.freedesktop.Notifications >"$work/bus/ready" &
standin_pid=$!
for _ in $(seq 50); do
    grep -q ready "$work/bus/ready" && break
    sleep 0.1
done
mv "$program" "$program.removed"
mkdir "$work/shown"
command=$(xmllint --xpath 'string(//action[unique-id="tarvoline-create-here"]/command)' "$uca")
for entry in nautilus thunar; do
    status=0
    if [ $entry = nautilus ]; then
        (cd "$work/shown" && "$script") 2>"$work/err" || status=$?
    else
        "$exec_as" glib-quoted "$command" "$work/shown" 2>"$work/err" || status=$?
    fi
    [ "$status" -eq 1 ] || fail "$entry: status $status once the program is gone"
    grep -qF "tarvoline: $program is no longer installed" "$work/err" ||
        fail "$entry: said $(cat "$work/err")"
done
kill "$standin_pid"
grep -c "^Notify .*\"Tarvoline はインストールされていません\"" "$work/bus/log" | grep -qx 2 ||
    fail "not two notices: $(cat "$work/bus/log")"
grep -qF "次のファイルを削除してください: $script\"" "$work/bus/log" ||
    fail "the Nautilus notice does not name the script: $(cat "$work/bus/log")"
mv "$program.removed" "$program"
echo "per-user files: nothing unreadable written, links kept, skeleton and folders removed"
