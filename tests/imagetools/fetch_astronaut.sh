#!/bin/sh
# Puts scikit-image's "astronaut" sample photograph at $1, taken from Debian's python3-skimage
# package file (downloaded, unpacked, never installed). Exits non-zero, saying why, when the
# package cannot be had; the face test is then skipped.
set -eu
dest="$1"
[ -s "$dest" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
if ! timeout 300 apt-get download python3-skimage >download.log 2>&1; then
    echo "apt-get download python3-skimage failed: $(tail -n 1 download.log)" >&2
    exit 1
fi
deb=$(ls python3-skimage_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no python3-skimage package file was downloaded" >&2; exit 1; }
dpkg-deb --fsys-tarfile "$deb" | tar -x --wildcards '*/skimage/data/astronaut.png'
found=$(find . -name astronaut.png | head -n 1)
[ -n "$found" ] || { echo "the package holds no astronaut.png" >&2; exit 1; }
mkdir -p "$(dirname "$dest")"
cp "$found" "$dest.part" && mv "$dest.part" "$dest"
