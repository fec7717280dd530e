#pragma once
// The finishing touches of the window's forms, once every builder has added its rows.
class QWidget;

namespace tidy {
// Every form under `root`: a caption shows only while its field does (a field row made of several
// controls counts as shown while any of them is), and a page's form keeps its rows at their
// natural height with the spare height below the last row, instead of spreading the rows apart
// or stretching a box to fill the page.
void tidyForms(QWidget& root);
} // namespace tidy
