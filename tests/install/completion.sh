#!/bin/bash
# Tab completion as bash does it: the build is installed into a fresh prefix, bash-completion
# finds the installed script there on its own, and a few command lines are completed by calling
# its function with the words bash would give it.
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/folders/alpha" "$work/folders/also" "$work/folders/-dash" "$work/folders/b c"
touch "$work/folders/apple.txt"

failed=0
# expect "WORDS ..." "REPLY ...": completes the last word of WORDS (an empty last word is
# written as '') and compares the sorted replies, joined by "|".
expect() {
    local words=$1 wanted=$2 got
    got=$(cd "$work/folders" && HOME=$work/home XDG_DATA_HOME=$work/data \
        XDG_DATA_DIRS=$work/prefix/share bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion
        __load_completion tarvoline || { echo "bash-completion did not find it"; exit; }
        eval "COMP_WORDS=($1)"
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="${COMP_WORDS[*]}"
        COMP_POINT=${#COMP_LINE}
        _tarvoline tarvoline "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd "|"
    ' _ "$words")
    if [ "$got" != "$wanted" ]; then
        echo "tarvoline completion of [$words]: got [$got], wanted [$wanted]"
        failed=1
    fi
}

expect "tarvoline cr" "create"
expect "tarvoline se" "setup-file-managers"
expect "tarvoline setup-file-managers --" "--help|--remove"
expect "tarvoline setup-file-managers a" ""
expect "tarvoline u" "undo"
expect "tarvoline undo --" "--dry-run|--help"
expect "tarvoline undo a" ""
expect "tarvoline --v" "--version"
expect "tarvoline create --da" "--date-format|--days"
expect "tarvoline create --dry-run --s" "--separate|--separator"
expect "tarvoline create --mode ''" "date|datetime"
expect "tarvoline create --date-format yym" "yymm|yymmdd"
expect "tarvoline create --date-format = yyy" "yyyymm|yyyymmdd"
expect "tarvoline create --time-format=''" "hhmm|hhmmss"
expect "tarvoline create --separator ''" "-|_"
expect "tarvoline create --separate ''" "dt|hms|none|num|ymd"
expect "tarvoline create --separate ymd," "ymd,dt|ymd,hms|ymd,num"
expect "tarvoline create --separate ymd,num,h" "ymd,num,hms"
expect "tarvoline create --days ''" ""
expect "tarvoline create a" "alpha|also"
expect "tarvoline create --mode date b" "b c"
expect "tarvoline create -- -" "-dash"
expect "tarvoline a" ""
exit "$failed"
