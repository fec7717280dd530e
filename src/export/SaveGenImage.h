#pragma once
// Writing a picture as an image file.
#include "platform/Picture.h"

#include <QString>

// Writes the picture in the format its path's extension names (PNG, JPG, BMP, TIFF, GIF, PDF,
// EPS; "jpeg", "jpe", "jfif" and "tif" too; anything else PNG), beside the target first and then
// renamed over it (not synced file by file: batches write thousands). Answers whether the file was written; without a picture, or when encoding or
// writing fails, nothing is written and an existing file stays as it was. Any thread.
bool Save_gen_image(const tw::Picture& picture, const QString& path);
