# What ./play and ./test both need first. Sourced from the project's root.

needed_packages() {
    sed -E 's/[[:space:]]*(#.*)?$//; /^$/d' tools/packages.txt
}

missing_packages() {
    local package
    for package in $(needed_packages); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -qx installed || echo "$package"
    done
}

is_debian_12() (
    [ -r /etc/os-release ] && . /etc/os-release && [ "${ID-} ${VERSION_ID-}" = "debian 12" ]
)

# Elsewhere than on Debian 12 the packages are only listed, and the build is left to find them.
install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        echo "Sunquill needs what Debian 12 calls: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "There is no sudo here: please install these as root." >&2
            return 1
        }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the memory holds: a compiler may take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}"
}
