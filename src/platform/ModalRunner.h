#pragma once
// Every modal window of the program runs through one runner: the program's calls exec() on the
// dialog; a test installs one that receives the dialog, may fill and click its controls, and
// answers a code, so nothing ever waits on a user.
#include <functional>

class QDialog;

namespace tw {

using ModalRunner = std::function<int(QDialog&)>;

// Installs the runner; an empty one restores the program's, which calls exec().
void setModalRunner(ModalRunner runner);
// Runs the dialog modally on the GUI thread; answers its result code.
int runModal(QDialog& dialog);

} // namespace tw
