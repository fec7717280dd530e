#pragma once
// Text controls that keep a white page and black text whatever the system appearance: their
// content (paths, values) is read against the label colours the user picks, not the theme.
class QWidget;

namespace tw {

// White background, black text; the insertion point follows the text colour.
void setFixedTextColours(QWidget* control);

} // namespace tw
