#!/bin/sh
# Runs the keyring cases of the mail tests in a D-Bus session with a keyring daemon of their own,
# in a scratch home, so the keyring of the user running the tests is never touched. Where the
# session or the daemon cannot start, the cases run without them and skip, saying why.
binary="$1"
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
  exec "$binary" --gtest_filter='MailKeyring*'
fi
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/runtime" && chmod 700 "$scratch/runtime"
HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
XDG_RUNTIME_DIR="$scratch/runtime" timeout 100 dbus-run-session -- sh -c '
  if printf "tagwright-test" | timeout 10 gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; then
    TAGWRIGHT_TEST_KEYRING=1 "$1" --gtest_filter="MailKeyring*"
  else
    "$1" --gtest_filter="MailKeyring*"
  fi' sh "$binary"
