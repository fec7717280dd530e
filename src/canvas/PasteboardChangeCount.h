#pragma once
// The system clipboard keeps no change count, so the canvas keeps one: advanced on every
// change of the clipboard's contents, by this program or another. The count is watched from
// the first call on; a paste compares it with the count of the canvas's last copy.
#include <cstdint>

int64_t Pasteboard_Change_Count();
