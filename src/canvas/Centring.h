#pragma once
// Where the visible part of the canvas starts, per axis, in label points: a label smaller
// than the visible area sits in the middle; a larger one scrolls no further than its edges.
// Origins are whole points, so a second centring of the same geometry changes nothing.
#include "platform/Geometry.h"

// `documentExtent` D and `visibleExtent` C in label points (C after the zoom), `proposed` p:
// (D - C) / 2 when C > D, else p limited to 0 ... D - C; rounded to whole points with
// halves away from zero.
double constrainScrollAxis(double documentExtent, double visibleExtent, double proposed);
tw::Point constrainScrollPoint(tw::Size document, tw::Size visible, tw::Point proposed);

// The origin that centres the document where it is smaller than the visible area and
// keeps `current` elsewhere (limited like any scroll).
tw::Point centerDocument(tw::Size document, tw::Size visible, tw::Point current);
