#pragma once
// The makers of named controls live with the platform's controls, so that every window's
// pages use them.
#include "platform/WidgetMaker.h"
