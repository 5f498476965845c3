# The Debian packages the build, the tests, the demo and the packages need; sourced by
# scripts/test, scripts/demo and scripts/package. i386 packages need the i386
# architecture, which ensure_packages adds.
MOXTREL_PACKAGES=(
    cmake ninja-build g++ libgtest-dev googletest libbenchmark-dev
    mingw-w64 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
    wine wine64 wine32:i386 fonts-wine
    xvfb xauth x11-utils imagemagick xdotool
    nsis zip unzip git
)

missing_packages() {
    local package
    for package in "${MOXTREL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || echo "$package"
    done
}

# Installs what is missing when run as root; otherwise prints the one command that
# would, and fails.
ensure_packages() {
    local missing
    missing=$(missing_packages | tr '\n' ' ')
    [ -z "$missing" ] && return 0
    local command="dpkg --add-architecture i386 && apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. As root, run:" >&2
        echo "  $command" >&2
        return 1
    fi
    echo "Installing: $missing"
    bash -c "$command"
}
