# Sourced by ./run, ./test, ./bench and tests/fuzz/run: the Debian packages each needs, and how missing ones
# are installed.

BUILD_PACKAGES=(
    g++ cmake ninja-build mold ccache pkg-config libgl-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libqt6svg6
    libsqlite3-dev libsodium-dev
    libqt6sql6-odbc unixodbc
    libcurl4-openssl-dev xdg-utils qt6-webengine-dev
    libzip-dev libarchive-dev libgcab-dev libasound2-dev
    libtiff-dev libgsf-1-dev
    breeze-icon-theme fonts-liberation fonts-dejavu-core
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev clang-format
    python3 python3-stdnum sqlite3
    postgresql odbc-postgresql
    poppler-utils libreoffice-writer libreoffice-calc python3-xlrd libtiff-tools zbar-tools
    python3-aiosmtpd openssl
    python3-dbf zip unzip cabextract
    xvfb xauth openbox xdotool
    lintian chromium
)

# tests/fuzz/run: clang with its sanitizer and fuzzer runtimes, which clang itself only recommends, and the
# seeds' table writer.
FUZZ_PACKAGES=(clang libclang-rt-14-dev python3-dbf)

install_packages() {
    local missing=() package sudo=()
    local installed=$'\n'$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null)$'\n'
    for package; do
        [[ $installed == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
