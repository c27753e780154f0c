#!/bin/bash
# Loads the completions as bash and zsh do and checks what they offer: the commands, each
# command's own options, the choices of an option's value, folders only for --copy-to, and
# every option that --help names.
# Usage: completions.sh <bash completion> <zsh completion> <quentora>
set -eu
bash_file=$(realpath "$1")
zsh_file=$(realpath "$2")
exe=$(realpath "$3")
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

helpers=/usr/share/bash-completion/bash_completion
[ -f "$helpers" ] || fail "bash-completion is missing (scripts/install-deps.sh test installs it)"

said=$(bash -c "source '$bash_file'; complete -p quentora") || fail "bash cannot load $bash_file"
[ "$said" = "complete -F _quentora quentora" ] || fail "bash registers: $said"

# What bash offers for the command line $1, the cursor at its end, one a line, sorted.
offered() {
    bash -c '
        source "$1" && source "$2" || exit 1
        read -ra COMP_WORDS <<<"$3"
        [[ $3 == *" " || $3 == *= ]] && COMP_WORDS+=("")
        [[ $3 == *= ]] && COMP_WORDS[-2]+="="
        COMP_LINE=$3 COMP_POINT=${#3} COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _quentora quentora "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' offered "$helpers" "$bash_file" "$1" | sed '/^$/d' | sort
}

expect() {
    local got
    got=$(offered "$1" | tr '\n' ' ')
    [ "$got" = "$2" ] || fail "'$1' offers '$got', not '$2'"
}

mkdir -p "$work/pictures/My Trip" "$work/pictures/sorted"
touch "$work/pictures/a.jpg" "$work/pictures/My Trip/b.jpg"
cd "$work/pictures"
expect "quentora " "--help --version rename undo "
expect "quentora rename --s" "--scheme --separator --start --step "
expect "quentora rename --count " "day folder run "
expect "quentora undo -" "--dry-run --json --list --run -n "
expect "quentora rename -s " "- _ "
expect "quentora rename --separator=" "- _ "
expect "quentora rename --digits " ""
expect "quentora rename -o " "My Trip sorted "
expect "quentora rename --copy-to=so" "sorted "
expect "quentora rename -n " "My Trip a.jpg sorted "
expect "quentora rename -- -" ""
expect "quentora undo " ""

# Every option --help names is offered for some command.
{
    offered "quentora -"
    offered "quentora rename -"
    offered "quentora undo -"
} | sort -u >"$work/bash.txt"
sh "$here/help_options.sh" "$exe" >"$work/options.txt"
[ -s "$work/options.txt" ] || fail "--help names no option"
missing=$(comm -23 "$work/options.txt" "$work/bash.txt" | tr '\n' ' ')
[ -z "$missing" ] || fail "bash does not complete $missing"

# zsh: the file parses, compinit gives it the quentora command, and its option specs, read
# through a stand-in for _arguments, name every option --help names.
command -v zsh >/dev/null || fail "zsh is missing (scripts/install-deps.sh test installs it)"
zsh -n "$zsh_file" || fail "zsh cannot parse $zsh_file"
mkdir "$work/fpath" "$work/home"
cp "$zsh_file" "$work/fpath/_quentora"
said=$(HOME=$work/home zsh -fc 'fpath=("$1" $fpath); autoload -Uz compinit; compinit -u -D
    print -r -- $_comps[quentora]' zsh "$work/fpath") || fail "compinit fails"
[ "$said" = _quentora ] || fail "compinit gives quentora '$said', not _quentora"
HOME=$work/home zsh -fc '
    _arguments() {
        if [[ $* == *"->argument"* ]]; then state=argument; fi
        print -rl -- "$@"
    }
    _describe() { :; }
    autoload -Uz "$1"
    for command in rename undo; do words=($command); _quentora; done' zsh "$work/fpath/_quentora" |
    sed -nE 's/^(\([^)]*\))?(--?[[:alpha:]][[:alnum:]-]*).*/\2/p' | sort -u >"$work/zsh.txt"
missing=$(comm -23 "$work/options.txt" "$work/zsh.txt" | tr '\n' ' ')
[ -z "$missing" ] || fail "zsh does not complete $missing"
echo "completions complete"
