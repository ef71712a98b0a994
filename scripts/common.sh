# What ./play and ./check share. Sourced from the root of the repository.

say() { printf '\033[1;35m==>\033[0m %s\n' "$*"; }

# Installs whatever is missing from the named sections of packages.txt.
install_packages() {
    local section wanted=() missing=()
    for section in "$@"; do
        wanted+=($(awk -v head="[$section]" '/^\[/ { on = $0 == head; next } on && !/^#/' packages.txt))
    done
    if ! command -v dpkg-query >/dev/null; then
        say "This is not a Debian system: please install the equivalents of packages.txt yourself."
        return
    fi
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            awk '$1 == "installed" { print $2 }' | sort -u))
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    local root=()
    ((EUID == 0)) || root=(sudo)
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TESTS(ON|OFF) [TARGET...]. Once a build folder has the tests, it keeps them.
build() {
    local preset=$1 tests=$2
    shift 2
    local folder=build/$preset
    if [[ ! -f $folder/build.ninja ]] ||
        { [[ $tests == ON ]] && ! grep -q '^REVUDA_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        say "Configuring $folder"
        cmake --preset "$preset" -DREVUDA_TESTS="$tests" --log-level=WARNING >/dev/null
    fi
    ninja -C "$folder" "$@"
}
