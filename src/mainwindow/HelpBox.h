#pragma once
// What every help button of the panels does: the help text in the one-button long message box.
#include <QString>

// Sets Cutom_Msg_Title and Cutom_Msg_Val, clears the box's own title and its apply-to-all check
// box, and opens it modally. Uses the default box, or one of the main window's when there is none.
void Open_Help_Box(const QString& title, const QString& text);
