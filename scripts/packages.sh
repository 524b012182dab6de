# Installs the Debian packages that the build, the tests and the game need and that are
# missing. Sourced by test.sh and play.sh.
zorv_packages=(
    cmake ninja-build g++ pkg-config
    libsdl1.2-dev libsdl-mixer1.2-dev timgm6mb-soundfont
    libgtest-dev libbenchmark-dev
    clang-format xvfb xdotool sox netpbm imagemagick
)

zorv_install_missing() {
    local missing=()
    for package in "${zorv_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}
