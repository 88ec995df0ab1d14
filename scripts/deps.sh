# Installs the Debian packages named in the arguments that are not installed yet.
# Sourced by ./test and ./play; apt runs only when something is missing.
marchlines_require_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

MARCHLINES_BUILD_PACKAGES=(cmake ninja-build g++ ccache pkg-config
  nlohmann-json3-dev libfmt-dev libglm-dev libstb-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev libcpp-httplib-dev)
# The fuzz run (tests/fuzz): clang 14 with its libFuzzer runtime. ./test skips fuzzing without it.
MARCHLINES_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# The web build; fontTools cuts the web game's font.
MARCHLINES_WEB_PACKAGES=(emscripten nodejs python3-fonttools)
# The browser test (tests/web): Chromium driven by playwright-core, which npm installs (npm
# comes with some builds of nodejs and is its own package with others: see ./test).
MARCHLINES_BROWSER_PACKAGES=(chromium python3 curl fonts-dejavu-core)
# The desktop game and its screenshot test under a virtual display.
MARCHLINES_DESKTOP_PACKAGES=(libglfw3-dev libgles-dev libegl-dev libopenal-dev fonts-dejavu-core xvfb xauth xdotool)

marchlines_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
