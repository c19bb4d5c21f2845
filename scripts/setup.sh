# Shared by ./play, ./test and CI: installs what is missing and builds. Source it from the project's root.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config default-jdk-headless
    libsdl2-dev libsdl2-image-dev libpng-dev libjpeg-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1 libgl1 xdg-utils
    libcurl4-openssl-dev libpugixml-dev rapidjson-dev libcpp-httplib-dev
    python3 python3-numpy python3-pil librsvg2-bin fluidsynth musescore-general-soundfont-small
    fonts-comfortaa fonts-liberation2 fonts-paratype
)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool)

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_preset() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
