# What ./play and ./check share: installing packages and building a preset. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of packages.txt up to and including the named section.
packages_for() {
    awk -v last="[$1]" '/^\[/ { if (done) exit; done = ($1 == last); next } !/^#/' "$root/packages.txt" | xargs -n1
}

# give_up REASON PACKAGES...: the last line, whatever stopped the install (no sudo, sudo refusing or finding no
# terminal to ask for the password, apt-get failing), and the end of the script that sourced this.
give_up() {
    echo "Some packages are missing, and $1. As root, run: apt-get install" "${@:2}" >&2
    exit 1
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "No apt here. Make sure you have the equivalents of:" $(packages_for "$1") >&2
        return 0
    fi
    local wanted installed missing as_root=()
    wanted=$(packages_for "$1" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || give_up "there is no sudo to install them" $missing
        as_root=(sudo)
    fi
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update -qq || give_up "they could not be installed" $missing
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing ||
        give_up "they could not be installed" $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$preset" "$@"
}
