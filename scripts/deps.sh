#!/usr/bin/env bash
# Installs the Debian packages the console needs to build and test, when any is missing.
# Sourced by scripts/run-console and scripts/run-tests; uses sudo when not run as root.
set -euo pipefail

VX_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
             fonts-wqy-microhei)

vx_install_deps() {
    local missing=()
    local p
    for p in "${VX_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing build packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
