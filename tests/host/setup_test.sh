#!/usr/bin/env bash
# setup_test.sh SOURCE: the set-up installs what is missing through a sudo that works, and otherwise ends on one line
# that names the packages and how to install them as root, and stops. ./check asks for its packages once.
set -u
source=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# A copy of the scripts, so that a stand-in can take the place of what they would run.
mkdir -p "$folder/root/scripts" "$folder/bin"
cp "$source/check" "$source/packages.txt" "$folder/root"
cp "$source/scripts/setup.sh" "$folder/root/scripts"
printf '#!/bin/sh\nexit 0\n' >"$folder/root/scripts/fuzz"

# Only the tools the scripts use, and stand-ins for the ones that would install, build or ask who the user is. Nothing
# counts as installed, and apt-get fails at the step named in APT_FAILS.
for tool in awk xargs echo sort comm sed dirname env nproc; do ln -s "$(type -P "$tool")" "$folder/bin/$tool"; done
printf '#!/bin/sh\necho "${USER_ID:-1000}"\n' >"$folder/bin/id"
printf '#!/bin/sh\nexit 0\n' >"$folder/bin/dpkg-query"
printf '#!/bin/sh\necho "$@" >>"%s/apt"\n[ "$1" != "${APT_FAILS:-}" ]\n' "$folder" >"$folder/bin/apt-get"
for tool in cmake ninja ctest run-clang-tidy-16; do printf '#!/bin/sh\nexit 0\n' >"$folder/bin/$tool"; done
chmod +x "$folder/bin/"* "$folder/root/scripts/fuzz"

# What each sudo does: refuse as each of its refusals reads, or ask for the password and run the command.
declare -A sudos=(
    [not in sudoers]='echo "alice is not in the sudoers file." >&2; exit 1'
    [wrong password]='echo "Sorry, try again." >&2; echo "sudo: 3 incorrect password attempts" >&2; exit 1'
    [no terminal]='echo "sudo: a terminal is required to read the password" >&2; exit 1'
    [works]='echo asked >>"$ASKED"; exec "$@"'
)

fail() {
    echo "$1: $2"
    echo "--- stdout"; cat "$folder/out"
    echo "--- stderr"; cat "$folder/err"
    failures=$((failures + 1))
}

# case_of NAME SUDO USER_ID APT_FAILS OUTCOME, where SUDO is a key of `sudos` or "none", and OUTCOME "installs" or "stops".
case_of() {
    local name=$1 sudo=$2 outcome=$5
    rm -f "$folder/bin/sudo" "$folder/apt" "$folder/asked"
    if [ "$sudo" != none ]; then
        printf '#!/bin/sh\n%s\n' "${sudos[$sudo]}" >"$folder/bin/sudo"
        chmod +x "$folder/bin/sudo"
    fi
    PATH="$folder/bin" USER_ID=$3 APT_FAILS=$4 ASKED="$folder/asked" \
        "$BASH" -c 'source "$1"; install_packages check; echo "went on"' _ "$folder/root/scripts/setup.sh" \
        >"$folder/out" 2>"$folder/err"
    local status=$?

    if [ "$outcome" = installs ]; then
        [ "$status" = 0 ] && grep -q "went on" "$folder/out" || fail "$name" "the set-up stopped"
        grep -q "^install .*libsdl2-dev" "$folder/apt" 2>/dev/null || fail "$name" "nothing was installed"
        [ "$3" = 0 ] || [ -s "$folder/asked" ] || fail "$name" "sudo was not asked"
        return
    fi
    [ "$status" != 0 ] || fail "$name" "the set-up ended with status 0"
    grep -q "went on" "$folder/out" && fail "$name" "the script that sourced the set-up went on"
    tail -n 1 "$folder/err" | grep -q "^Some packages are missing, .*\. As root, run: apt-get install .* libsdl2-dev " ||
        fail "$name" "the last line does not say what to install as root"
    if [ "$sudo" = none ] && [ "$3" != 0 ]; then
        [ ! -e "$folder/apt" ] || fail "$name" "apt-get was run without root"
        [ "$(wc -l <"$folder/err")" = 1 ] && [ ! -s "$folder/out" ] || fail "$name" "more than the one line"
    fi
}

case_of "no sudo" none 1000 "" stops
case_of "not in the sudoers list" "not in sudoers" 1000 "" stops
case_of "a wrong password" "wrong password" 1000 "" stops
case_of "no terminal to ask the password" "no terminal" 1000 "" stops
case_of "sudo works" works 1000 "" installs
case_of "apt-get cannot update, through sudo" works 1000 update stops
case_of "apt-get cannot install, as root" none 0 install stops
case_of "root" none 0 "" installs

# The longer commands of ./check ask once, for the whole list.
for command in --long --tidy; do
    rm -f "$folder/apt"
    PATH="$folder/bin" USER_ID=0 "$BASH" "$folder/root/check" "$command" >"$folder/out" 2>"$folder/err" ||
        fail "./check $command" "it failed"
    rounds=$(grep -c "^install" "$folder/apt")
    [ "$rounds" = 1 ] || fail "./check $command" "$rounds rounds of installing"
    grep -q "^install .*libsdl2-dev" "$folder/apt" && grep -q "^install .*clang-tidy-16" "$folder/apt" ||
        fail "./check $command" "not the whole list"
done

exit $((failures > 0))
