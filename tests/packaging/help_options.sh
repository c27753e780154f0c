#!/bin/sh
# Prints every option that `quentora --help` names, one a line: what the man page and the
# completions must all know.
# Usage: help_options.sh <quentora>
set -eu
"$1" --help | grep -oE '(^|[[:space:][(,])--?[[:alpha:]][[:alnum:]-]*' | sed 's/^[^-]*//' | sort -u
