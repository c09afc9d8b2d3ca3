# The set-up that ./play and ./check share. Source it from the project's root.

say() { printf '%s\n' "$*" >&2; }

# Prints the packages of the given groups of packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted && NF && !/^#/ { print $1 }' packages.txt
}

# Installs what is missing of the given groups. Without apt it can only list them.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        say "This is not a Debian system. Zorad needs its equivalents of:" $(packages_of "$@")
        return
    fi
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Packages are missing, and there is no sudo. As root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing${as_root:+ through sudo}: ${missing[*]}"
    # One unreachable source should not stop us while the others serve.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" >&2 </dev/null
}

# Configures a preset when need be, and builds all of it. Progress goes to standard error.
build_preset() {
    if [[ ! -f build/$1/build.ninja ]]; then
        say "Building Zorad ($1). The first time takes some minutes."
        cmake --preset "$1" --log-level=WARNING >/dev/null
    fi
    cmake --build --preset "$1" --parallel "$(nproc)" >&2
}
