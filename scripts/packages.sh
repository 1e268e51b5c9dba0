# Debian packages the game and its tests need, and the one way to install
# those that are missing: as root, or through sudo.

# qt6-wayland lets the game run natively on a Wayland desktop, Debian's default.
build_packages=(cmake make g++ qt6-base-dev qt6-wayland libgif-dev fonts-comic-neue)
# openbox, xdotool and wmctrl: a window manager to click and close windows
# under, as on a desktop; weston: a headless Wayland compositor.
test_packages=(xvfb xauth x11-utils openbox xdotool wmctrl weston valgrind fonts-dejavu-core desktop-file-utils)

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
            || printf '%s\n' "$package"
    done
}

install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
