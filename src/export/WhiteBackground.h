#pragma once
// Transparent pictures written to a type that cannot hold transparency are flattened on white.
#include "platform/Picture.h"

// A new picture of the same size: white, with `picture` drawn over it; null for a null picture.
tw::Picture imageWithWhiteBackgroundAndContent(const tw::Picture& picture);
