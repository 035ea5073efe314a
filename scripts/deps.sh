# Sourced by scripts/run and scripts/test: installs the Debian packages the build needs,
# and does nothing when they are all present already.
veldo_install_deps() {
    local packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
        libbenchmark-dev fonts-liberation fonts-dejavu-core poppler-utils locales)
    local missing=()
    local p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
