#!/bin/bash
# What tarvoline setup-file-managers says is in the user's language: English under an English
# locale (as it is with none, which the other tests read), Japanese under a Japanese one. That
# is what adding and removing report, the line that refuses a file it cannot keep, and the line
# on standard error of an entry whose program is gone, which the run that added it wrote.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Thunar" "$work/program"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$program" "$work/program/tarvoline"
program=$work/program/tarvoline
uca=$XDG_CONFIG_HOME/Thunar/uca.xml
scripts=$XDG_DATA_HOME/nautilus/scripts
# Another action of the user's, so that removing edits Thunar's file rather than deleting it.
cat >"$uca" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action>
	<name>Open Terminal Here</name>
	<unique-id>1703300000000000-1</unique-id>
	<command>exo-open --working-directory %f --launch TerminalEmulator</command>
</action>
</actions>
XML
cp "$uca" "$work/uca.before"

fail() {
    echo "$1"
    exit 1
}

expect_said() {
    local what=$1 expected=$2 said=$3
    [ "$said" = "$expected" ] || fail "$what: said '$said', not '$expected'"
}

for language in en ja; do
    if [ $language = en ]; then
        locale=en_US.UTF-8
        script="$scripts/Create a Dated Folder Here"
        added="Nautilus: added $script
Thunar: added to $uca (Thunar shows it once it is restarted)"
        gone="tarvoline: $program is no longer installed; remove $script to take this entry away"
        removed="Nautilus: removed $script
Thunar: removed from $uca"
        nothing="Nautilus: nothing to remove
Thunar: nothing to remove"
        refused="tarvoline: '$uca'
not a Thunar action file; nothing was changed"
    else
        locale=ja_JP.UTF-8
        script="$scripts/日付フォルダをここに作成"
        added="Nautilus: $script を追加しました
Thunar: $uca に追加しました (Thunar を再起動すると表示されます)"
        gone="tarvoline: $program はもうインストールされていません。この項目を消すには $script を削除してください"
        removed="Nautilus: $script を削除しました
Thunar: $uca から削除しました"
        nothing="Nautilus: 削除するものはありません
Thunar: 削除するものはありません"
        refused="tarvoline: '$uca'
Thunar のアクションファイルではありません (何も変更していません)"
    fi
    in_language() {
        env LC_ALL= LC_MESSAGES= LANGUAGE= LANG=$locale "$@"
    }
    expect_said "$language, adding" "$added" "$(in_language "$program" setup-file-managers)"
    mv "$program" "$program.removed"
    status=0
    "$script" 2>"$work/err" || status=$?
    mv "$program.removed" "$program"
    [ "$status" -eq 1 ] || fail "$language: the script's status $status once the program is gone"
    expect_said "$language, the program gone" "$gone" "$(cat "$work/err")"
    expect_said "$language, removing" "$removed" \
        "$(in_language "$program" setup-file-managers --remove)"
    expect_said "$language, removing again" "$nothing" \
        "$(in_language "$program" setup-file-managers --remove)"
    cmp -s "$uca" "$work/uca.before" || fail "$language: removing changed Thunar's file"

    echo "<notes/>" >"$uca"
    status=0
    in_language "$program" setup-file-managers 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$language: status $status for a file that is not Thunar's"
    expect_said "$language, refusing" "$refused" "$(cat "$work/err")"
    cp "$work/uca.before" "$uca"
done

# A reason in the program's own words from below the command (here the file store's) is said in
# the command's language too: English under the C locale, where the window would speak Japanese.
rm "$uca"
mkdir "$uca"
for locale in C.UTF-8 ja_JP.UTF-8; do
    if [ $locale = C.UTF-8 ]; then
        refused="tarvoline: '$uca'
not a regular file; nothing was changed"
    else
        refused="tarvoline: '$uca'
通常のファイルではありません (何も変更していません)"
    fi
    status=0
    env LC_ALL= LC_MESSAGES= LANGUAGE= LANG=$locale "$program" setup-file-managers \
        2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$locale: status $status for a folder in place of Thunar's file"
    expect_said "$locale, a folder in place of Thunar's file" "$refused" "$(cat "$work/err")"
done
echo "setup-file-managers: its report, its refusal and its entries' last words in either language"
