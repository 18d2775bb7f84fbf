# Shared steps of scripts/run and scripts/test: install what is missing, build, lay out the program folder.
# Sourced, not run.

set -euo pipefail
YX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
YX_BUILD="${YX_BUILD:-$YX_ROOT/build/release}"
YX_PROGRAM="$YX_BUILD/yuexue"

YX_PACKAGES=(
    build-essential cmake ninja-build pkg-config git clang-format ccache clang libclang-rt-14-dev lintian
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
    libsqlcipher-dev libmpg123-dev libmp3lame-dev libsoundtouch-dev
    libebur128-dev libaubio-dev libsamplerate0-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev libssl-dev
    fonts-noto-cjk xdg-utils
    pulseaudio pulseaudio-utils sox libsox-fmt-mp3 mpg123 ffmpeg
    espeak-ng kakasi open-jtalk open-jtalk-mecab-naist-jdic hts-voice-nitech-jp-atr503-m001
    xvfb xauth imagemagick
    libtag1-dev
    fcitx5
    fcitx5-mozc
    fcitx5-frontend-qt6
    xdotool
)

yx_log() { printf '\n== %s\n' "$*"; }

# Debian's contrib component holds the Japanese voice of Open JTalk.
yx_enable_contrib() {
    local changed=0
    if [ -f /etc/apt/sources.list.d/debian.sources ] &&
        grep -q '^Components: main$' /etc/apt/sources.list.d/debian.sources; then
        sed -i 's/^Components: main$/Components: main contrib/' /etc/apt/sources.list.d/debian.sources
        changed=1
    fi
    if [ -f /etc/apt/sources.list ] && grep -qE '^deb .* main$' /etc/apt/sources.list; then
        sed -i -E 's/^(deb .* main)$/\1 contrib/' /etc/apt/sources.list
        changed=1
    fi
    return 0
}

yx_install_packages() {
    local missing=()
    for p in "${YX_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        yx_log "Debian packages: all present"
        return
    fi
    yx_log "Installing Debian packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo bash -c "$(declare -f yx_enable_contrib); yx_enable_contrib"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Compiler cache: rebuilds in another checkout of the project reuse what was compiled once.
export CCACHE_BASEDIR="$YX_ROOT" CCACHE_NOHASHDIR=1
yx_launcher() {
    if command -v ccache >/dev/null; then
        echo "-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    fi
}

# yx_build [targets...]: configures (Release, warnings as errors) and builds.
yx_build() {
    yx_log "Building in $YX_BUILD"
    cmake -S "$YX_ROOT" -B "$YX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DYX_WERROR=ON $(yx_launcher) \
        -DYX_BUILD_TESTS="${YX_BUILD_TESTS:-OFF}" -DYX_BUILD_BENCH="${YX_BUILD_BENCH:-OFF}" >/dev/null
    cmake --build "$YX_BUILD" -- "$@"
}

# The runnable program folder: the executable with data/, Temp/, MuteData/, sounds and help beside it.
# The demo course is compiled only when its source or the compiler changed.
yx_layout() {
    yx_log "Laying out $YX_PROGRAM"
    mkdir -p "$YX_PROGRAM/Temp"
    local compiler="$YX_PROGRAM/yuexue-content"
    if [ -x "$compiler" ] && [ -d "$YX_ROOT/content" ]; then
        local stamp="$YX_PROGRAM/.content-stamp"
        local hash
        hash="$( (cd "$YX_ROOT" && find content -type f -print0 | sort -z | xargs -0 sha256sum;
                  sha256sum "$compiler") | sha256sum | cut -d' ' -f1)"
        if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$hash" ]; then
            yx_log "Compiling the demo course"
            "$compiler" build "$YX_ROOT/content" "$YX_PROGRAM"
            echo "$hash" >"$stamp"
        else
            yx_log "Demo course is up to date"
        fi
    fi
}
