# bash completion for quentora                                  -*- shell-script -*-

_quentora_commands='rename undo --help --version'

# Every option, one line each: its command, its spellings and, after "=", what its value is:
# FOLDER (a folder), another word in capitals (typed freely), or the values to choose from.
_quentora_options='
rename -p --prefix = TEXT
rename -d --date
rename -t --time
rename -s --separator = - _
rename --start = N
rename --step = N
rename --digits = N
rename --count = run day folder
rename --camera
rename --keep-name
rename --clock-offset = OFFSET
rename --by-date
rename --scheme = NAME
rename -o --copy-to = FOLDER
rename -n --dry-run
rename -a --all-kinds
rename --companions
rename -r --recursive
rename --json
undo -n --dry-run
undo --run = ID
undo --list
undo --json
'

# Prints the spellings of every option of command $1.
_quentora_spellings()
{
    local command spellings
    while read -r command spellings; do
        [[ $command == "$1" ]] && printf '%s\n' ${spellings%%=*}
    done <<<"$_quentora_options"
}

# Prints what option $2 of command $1 takes as its value; fails when it takes none.
_quentora_value()
{
    local command spellings spelling
    while read -r command spellings; do
        [[ $command == "$1" && $spellings == *=* ]] || continue
        for spelling in ${spellings%%=*}; do
            if [[ $spelling == "$2" ]]; then
                printf '%s\n' ${spellings#*=}
                return 0
            fi
        done
    done <<<"$_quentora_options"
    return 1
}

_quentora()
{
    local cur prev words cword split
    _init_completion -s || return

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$_quentora_commands" -- "$cur"))
        return
    fi

    local command=${words[1]} values
    if values=$(_quentora_value "$command" "$prev"); then
        case $values in
            FOLDER) _filedir -d ;;
            [A-Z]*) ;;
            *) COMPREPLY=($(compgen -W "$values" -- "$cur")) ;;
        esac
        return
    fi
    $split && return

    local i
    for ((i = 2; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && break
    done
    if [[ $cur == -* ]] && ((i == cword)); then
        COMPREPLY=($(compgen -W "$(_quentora_spellings "$command")" -- "$cur"))
        return
    fi

    # Only rename takes arguments: picture files or folders.
    [[ $command == rename ]] && _filedir
} &&
    complete -F _quentora quentora

# ex: filetype=sh
