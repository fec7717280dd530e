#pragma once
// A font as the read-only font fields of the panels show it.
#include "platform/Font.h"

#include <QString>

// "%@ ( %0.2f )": the font's display name and its size.
QString Font_Field_Text(const tw::Font& font);
