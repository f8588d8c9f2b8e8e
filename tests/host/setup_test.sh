#!/usr/bin/env bash
# A user who is not root and has no sudo is told which packages to install, and the set-up stops there.
set -u
setup=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Only the tools the set-up uses, and stand-ins for the ones that would install or ask who the user is.
mkdir "$folder/bin"
for tool in awk xargs echo sort comm sed dirname; do ln -s "$(type -P "$tool")" "$folder/bin/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$folder/bin/id"
printf '#!/bin/sh\nexit 0\n' >"$folder/bin/dpkg-query"
printf '#!/bin/sh\necho "$@" >>"%s/installed"\n' "$folder" >"$folder/bin/apt-get"
chmod +x "$folder/bin/"*

PATH="$folder/bin" "$BASH" -c 'source "$1"; install_packages check; echo "went on"' _ "$setup" \
    >"$folder/out" 2>"$folder/err"
status=$?

fail() {
    echo "$1"
    echo "--- stdout"; cat "$folder/out"
    echo "--- stderr"; cat "$folder/err"
    exit 1
}
[ "$status" != 0 ] || fail "the set-up went on without the packages"
[ ! -e "$folder/installed" ] || fail "apt-get was run without root"
grep -q "went on" "$folder/out" && fail "the script that sourced the set-up went on"
[ "$(wc -l <"$folder/err")" = 1 ] || fail "not one line"
grep -q "apt-get install .*libsdl2-dev" "$folder/err" || fail "no way to install them"
[ -z "$(cat "$folder/out")" ] || fail "something was printed besides the line"
exit 0
