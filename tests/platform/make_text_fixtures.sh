#!/bin/sh
# Writes the same three names in the encodings a text import meets, into the folder given.
# iconv makes every encoding from one UTF-8 source, so the files differ only in their bytes.
set -eu
out=$1
mkdir -p "$out"
printf 'Café\nMüller\nØrsted\n' > "$out/utf8.txt"
{ printf '\357\273\277'; cat "$out/utf8.txt"; } > "$out/utf8-bom.txt"
{ printf '\377\376'; iconv -f UTF-8 -t UTF-16LE "$out/utf8.txt"; } > "$out/utf16le-bom.txt"
{ printf '\376\377'; iconv -f UTF-8 -t UTF-16BE "$out/utf8.txt"; } > "$out/utf16be-bom.txt"
iconv -f UTF-8 -t UTF-16LE "$out/utf8.txt" > "$out/utf16le.txt"
{ printf '\377\376\000\000'; iconv -f UTF-8 -t UTF-32LE "$out/utf8.txt"; } > "$out/utf32le-bom.txt"
iconv -f UTF-8 -t ISO-8859-1 "$out/utf8.txt" > "$out/latin1.txt"
printf 'Café\nMüller\nØrsted\n12 €\n' | iconv -f UTF-8 -t WINDOWS-1252 > "$out/cp1252.txt"
