#pragma once
// Transparent pictures written to a type that cannot hold transparency are flattened on white.
#include "platform/Picture.h"

// A new picture of the same size: white, with `picture` drawn over it; null for a null picture.
tw::Picture imageWithWhiteBackgroundAndContent(const tw::Picture& picture);

// The same pixels laid on white, for a picture in pixels (a drawing goes the way above): a
// palette picture keeps its palette, each colour mixed with white, so two-colour bars stay two
// colours; any other comes back opaque. Null for a null picture.
tw::Picture pixelsOnWhite(const tw::Picture& picture);
