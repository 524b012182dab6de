# Installs the Debian packages that the build, the tests and the game need and that are
# missing. Sourced by test.sh and play.sh.
zorv_packages=(
    cmake ninja-build g++ pkg-config
    libsdl1.2-dev libsdl-mixer1.2-dev timgm6mb-soundfont
    libgtest-dev libbenchmark-dev
    clang-format xvfb xdotool sox netpbm imagemagick
)
# The 32-bit build: the compiler's i386 libraries, SDL's i386 run-time libraries (their -dev
# packages would remove the 64-bit ones; the headers are the same) and qemu-i386 to run it.
zorv_i386_packages=(g++-multilib qemu-user libsdl1.2debian:i386 libsdl-mixer1.2:i386)

# zorv_install_missing [PACKAGE...]: the packages above, and those named.
zorv_install_missing() {
    local missing=()
    for package in "${zorv_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo[@]}" dpkg --add-architecture i386
    fi
    # --no-remove: a package that would take another away (an i386 -dev package the 64-bit
    # one, say) fails the install instead.
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-remove \
            "${missing[@]}" >/dev/null
}
