#pragma once
// The size of a QR Code as a scanner meets it: the independent decoder finds the symbol, and its
// modules per side (17 + 4 x version) are measured on the picture.
#include <QImage>

// Modules per side of the QR Code the decoder finds in the picture (any pixel format, drawn
// upright); 0 when it finds none.
int qrModulesPerSide(const QImage& image);
