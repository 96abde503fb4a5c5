#!/usr/bin/env bash
# tests/fresh-machine.sh [ROOT] [test|start]   (as root, on Debian)
# Tries Korvo as a newcomer does: makes a minimal Debian 12 root with debootstrap
# in ROOT (default /var/tmp/korvo-fresh-root, made anew), clones this commit of
# the project into it with ../shared beside it, and runs there, chrooted:
#   test   the README's test command, ./korvo.sh test (the default)
#   start  the README's first command, ./korvo.sh, offscreen: passes when Korvo is
#          still running 30 seconds after the build, and clang links a program
#          with the fuzzer and sanitizer runtimes as the fuzz targets are linked
# The root's packages come from the mirror that this machine's apt sources name.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="$(realpath -m "${1:-/var/tmp/korvo-fresh-root}")"
what="${2:-test}"
case "$what" in test|start) ;; *) echo "usage: $0 [ROOT] [test|start]" >&2; exit 2 ;; esac
[ "$(id -u)" = 0 ] || { echo "fresh-machine: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
[ -d "$here/../shared" ] || { echo "fresh-machine: $here/../shared is missing" >&2; exit 2; }

if ! command -v debootstrap >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends debootstrap
fi

# The first archive of bookworm in apt's sources, one-line or deb822 style.
mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && awk '$1 == "deb" && $0 ~ / bookworm / { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && awk 'BEGIN { RS = ""; FS = "\n" }
      /\nSuites:[^\n]*bookworm( |\n|$)/ && !/bookworm-security/ {
        for (i = 1; i <= NF; i++) if ($i ~ /^URIs:/) { split($i, u, " "); print u[2]; exit } }' "$file"
  done
}
url="$(mirror | head -1)"
[ -n "$url" ] || { echo "fresh-machine: no bookworm archive in /etc/apt/sources.list*" >&2; exit 2; }

mounted=()
unmount() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
}
trap unmount EXIT

# Every mount point below ROOT, deepest first (a path sorts after the folders
# that hold it). mountinfo writes a space in a path as \040.
mounts_below_root() {
  local point
  awk '{ print $5 }' /proc/self/mountinfo | while read -r point; do
    point="$(printf '%b' "$point")"
    case "$point" in "$root"/*) printf '%s\n' "$point" ;; esac
  done | LC_ALL=C sort -r
}
# An earlier run, or whoever used its root since, may have left anything
# mounted there (proc, a bound X socket folder, a bound source tree): it is
# unmounted, not followed, and nothing is deleted on another file system.
mounts_below_root | while read -r point; do umount -l "$point" || true; done
if [ -n "$(mounts_below_root)" ]; then
  echo "fresh-machine: still mounted below $root, nothing deleted:" >&2
  mounts_below_root >&2
  exit 1
fi
rm -rf --one-file-system "$root"
mkdir -p "$root"
debootstrap --variant=minbase bookworm "$root" "$url"
cp /etc/resolv.conf "$root/etc/resolv.conf"

git clone --quiet "$here" "$root/root/korvo"
git -C "$root/root/korvo" checkout --quiet "$(git -C "$here" rev-parse HEAD)"
cp -r "$here/../shared" "$root/root/shared"

mount -t proc proc "$root/proc"; mounted+=("$root/proc")
mount -t sysfs sys "$root/sys"; mounted+=("$root/sys")
mount --bind /dev "$root/dev"; mounted+=("$root/dev")
mount -t devpts devpts "$root/dev/pts"; mounted+=("$root/dev/pts")

inside() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI="${CI:-}" \
    /bin/bash -euo pipefail -c "cd /root/korvo
$1"
}

case "$what" in
  test) inside "./korvo.sh test" ;;
  start)
    # The job's own process runs korvo.sh, which ends in an exec of build/korvo.
    inside '(QT_QPA_PLATFORM=offscreen exec ./korvo.sh >/tmp/korvo-start.log 2>&1) & pid=$!
      while kill -0 $pid 2>/dev/null && [ "$(readlink /proc/$pid/exe)" != "$PWD/build/korvo" ]; do sleep 5; done
      sleep 30
      kill -0 $pid 2>/dev/null || { tail -40 /tmp/korvo-start.log; echo "fresh-machine: Korvo did not start or ended by itself"; exit 1; }
      kill $pid
      echo "fresh-machine: Korvo started and kept running"
      printf "extern \"C\" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n" >/tmp/f.cpp
      clang++ -fsanitize=fuzzer,address,undefined /tmp/f.cpp -o /tmp/f ||
        { echo "fresh-machine: clang cannot link a program with the fuzzer and sanitizer runtimes"; exit 1; }
      /tmp/f -runs=1 2>/dev/null || { echo "fresh-machine: the fuzzer probe linked but does not run"; exit 1; }
      echo "fresh-machine: clang links the fuzzer and sanitizer runtimes"'
    ;;
esac
