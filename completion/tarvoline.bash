# bash completion for tarvoline                                    -*- shell-script -*-
# shellcheck shell=bash

# The commands after "tarvoline", and each command's options. A new command adds its name here
# and, when it has options, a line to _tarvoline_options.
_tarvoline_commands="create setup-file-managers undo"

_tarvoline_options() {
    case $1 in
        create)
            echo "--mode --date-format --time-format --days --separator --separate --numbers" \
                "--next --label --label-from-settings --open --dry-run --json --quiet --help"
            ;;
        setup-file-managers)
            echo "--remove --help"
            ;;
        undo)
            echo "--dry-run --help"
            ;;
    esac
}

# The values an option of "create" takes; nothing for a free number.
_tarvoline_values() {
    case $1 in
        --mode) echo "date datetime" ;;
        --date-format) echo "yyyymmdd yyyymm mmdd yymmdd yymm" ;;
        --time-format) echo "hhmmss hhmm" ;;
        --separator) echo "- _" ;;
        --separate) echo "none ymd hms dt num" ;;
    esac
}

_tarvoline_folders() {
    if declare -F _filedir >/dev/null; then
        _filedir -d
    else
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$1")
    fi
}

_tarvoline() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    if [ "$COMP_CWORD" -eq 1 ]; then
        # shellcheck disable=SC2207
        COMPREPLY=($(compgen -W "$_tarvoline_commands --help --version" -- "$cur"))
        return
    fi
    local command=${COMP_WORDS[1]}

    # "--option=value" arrives as three words where "=" breaks words, as one elsewhere.
    local option=
    if [ "$cur" = "=" ]; then
        option=$prev
        cur=
    elif [ "$prev" = "=" ] && [ "$COMP_CWORD" -ge 3 ]; then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        option=${cur%%=*}
        cur=${cur#*=}
    else
        option=$prev
    fi

    # After "--" every word is a folder.
    local at
    for ((at = 2; at < COMP_CWORD; at++)); do
        if [ "${COMP_WORDS[at]}" = "--" ]; then
            _tarvoline_folders "$cur"
            return
        fi
    done

    local values
    values=$(_tarvoline_values "$option")
    case $option in
        --separate)
            # A comma list: complete its last place, keeping those before it.
            local head=${cur%"${cur##*,}"}
            local used=,${head}
            local place remaining=()
            for place in $values; do
                if [ -n "$head" ] && [ "$place" = none ]; then
                    continue
                fi
                [[ $used == *,"$place",* ]] || remaining+=("$head$place")
            done
            # shellcheck disable=SC2207
            COMPREPLY=($(compgen -W "${remaining[*]}" -- "$cur"))
            if [ "${#COMPREPLY[@]}" -eq 1 ] && [ "${COMPREPLY[0]}" != "${head}none" ]; then
                compopt -o nospace 2>/dev/null
            fi
            return
            ;;
        --mode | --date-format | --time-format | --separator)
            # shellcheck disable=SC2207
            COMPREPLY=($(compgen -W "$values" -- "$cur"))
            return
            ;;
        --days | --numbers | --label)
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        # shellcheck disable=SC2207
        COMPREPLY=($(compgen -W "$(_tarvoline_options "$command")" -- "$cur"))
        return
    fi
    if [ "$command" = create ]; then
        _tarvoline_folders "$cur"
    fi
}

complete -F _tarvoline tarvoline
