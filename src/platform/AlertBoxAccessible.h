#pragma once
// How assistive tools see the program's message box: as an alert, the role the desktop's own
// message boxes have, whose description is what the box says. A screen reader announces an alert
// and its description when the box opens; a dialog's words in text fields it reads only when the
// user tabs to them.
namespace tw {

class AlertBox;

// Makes assistive tools see `box` as an alert; called once the box holds its texts.
void announceAsAlert(AlertBox* box);

} // namespace tw
