#pragma once
// How much of a QR symbol's centre a logo may hide and still leave the symbol readable. A scanner
// does not know which modules a logo covers: to it they are wrong modules, and a block of the
// symbol restores only half as many wrong codewords as it carries error-correction codewords.
#include <cstdint>

// The side, in modules, of the largest centred square on a symbol of `version` (1 to 40) at
// error-correction `level` (0 L, 1 M, 2 Q, 3 H) that covers no function pattern but an alignment
// pattern at the very centre (no square avoids that one), and that touches in every block at
// most half the codewords the block can restore, so that a smudge or a poor print still has the
// other half. The side is odd, so that the square lies on whole modules; 0 when the version or
// level is out of range or not even one module can be spared.
int QR_Logo_Side_In_Modules(int version, int level);

// The light margin, in modules, a logo of a symbol of `version` stands in: 3 where an alignment
// pattern lies under the symbol's centre, else 0 (and 0 for a version out of range). A reader
// looks for that alignment pattern where the symbol says it lies, to square its grid of modules
// by it; a logo that is a ring or a glyph in a disc, joined to the modules round it, is taken for
// it, the grid bends round the centre and the symbol no longer reads. Three light modules round
// the logo keep its shapes apart from the modules, and then no reader mistakes them (with one,
// zbar still misreads codes with the shipped logos; with two, codes with a wide banner).
int QR_Logo_Margin_In_Modules(int version);
