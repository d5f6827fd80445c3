# Shared by scripts/test, scripts/sample and scripts/winrun: packages, build, Wine prefix.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${VELLUMARK_BUILD:-$ROOT/build}
# Wine and CMake are run from other folders: a relative build folder means one under the caller's.
case $BUILD in /*) ;; *) BUILD=$PWD/$BUILD ;; esac
export WINEPREFIX=$BUILD/wineprefix
export WINEDEBUG=${WINEDEBUG:--all}
# No browser engine or .NET runtime in the prefix: nothing here needs them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine libwine-dev cmake ninja-build googletest"

ensure_packages() {
  local missing=0
  command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing=1
  command -v x86_64-w64-mingw32-widl >/dev/null || missing=1
  command -v wine >/dev/null || missing=1
  command -v cmake >/dev/null || missing=1
  command -v ninja >/dev/null || missing=1
  [ -f /usr/include/wine/wine/windows/oaidl.idl ] || missing=1
  [ -f /usr/src/googletest/CMakeLists.txt ] || missing=1
  [ $missing = 0 ] && return 0
  local sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  echo "Installing build packages: $PACKAGES" >&2
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $PACKAGES >&2
}

build() {
  if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >&2
  fi
  cmake --build "$BUILD" "$@" >&2
}

# One wine server for everything that follows; a process start then costs a fraction of a second.
# The first Wine process of a server starts the prefix's services, which keep the output it was
# given open for as long as the server runs: start them here with nowhere to write, so that no
# later reader (CTest, a pipe) waits for an end of output that never comes.
start_wineserver() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX" >&2
    wineboot -i </dev/null >/dev/null 2>&1 || true
    wineserver -w
  fi
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

stop_wineserver() {
  wineserver -k 2>/dev/null || true
}

winpath() {
  winepath -w "$1" 2>/dev/null
}

# Arguments for a Windows program: a Linux path that names an existing file becomes a Windows path.
winargs() {
  WINARGS=()
  local a
  for a in "$@"; do
    if [[ $a == /* && -f $a ]]; then WINARGS+=("$(winpath "$a")"); else WINARGS+=("$a"); fi
  done
}

# Registers the imported type libraries, the library and the test classes when they changed.
ensure_registered() {
  local stamp=$WINEPREFIX/.vellumark-registered
  local newest
  newest=$(ls -t "$BUILD"/bin/*.dll "$BUILD"/idl/*.tlb 2>/dev/null | head -1)
  if [ -f "$stamp" ] && [ -n "$newest" ] && [ "$stamp" -nt "$newest" ]; then return 0; fi
  local tlbs=()
  for lib in quorvane quorbank quorbase; do tlbs+=("$(winpath "$BUILD/idl/$lib.tlb")"); done
  wine "$BUILD/bin/regtlb.exe" "${tlbs[@]}"
  for dll in "$BUILD"/bin/vellumark.dll "$BUILD"/bin/outside_*.dll "$BUILD"/bin/test_*.dll; do
    [ -f "$dll" ] || continue
    wine regsvr32 /s "$(winpath "$dll")" || { echo "regsvr32 failed for $dll" >&2; return 1; }
  done
  touch "$stamp"
}
