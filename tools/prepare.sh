# What ./play and ./test both need first. Sourced from the project's root.

# packages_of GROUP...
packages_of() {
    awk -v wanted=" $* " '
        /^## / { group = $2; sub(/:$/, "", group) }
        /^[^#]/ && index(wanted, " " group " ") { print $1 }' tools/packages.txt
}

missing_packages() {
    local package
    for package in $(packages_of "$@"); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -qx installed || echo "$package"
    done
}

is_debian_12() (
    [ -r /etc/os-release ] && . /etc/os-release && [ "${ID-} ${VERSION_ID-}" = "debian 12" ]
)

# install_packages GROUP...
# Elsewhere than on Debian 12 the packages are only listed, and the build is left to find them.
install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        echo "Sunquill needs what Debian 12 calls: ${missing[*]}" >&2
        return 0
    fi
    if ((EUID != 0)); then
        # sudo explains its own refusal; what to do about it is ours to say.
        command -v sudo >/dev/null && sudo -v -p "[sudo] password for %p, to install what Sunquill needs: " || {
            echo "Could not become root to install what Sunquill needs. Whoever looks after this machine can, with:" >&2
            echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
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

# configure PRESET [CMAKE OPTIONS]
configure() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET]
build() {
    cmake --build --preset "$1" --parallel "$(job_count)" --target "${2-all}"
}
