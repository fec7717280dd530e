#pragma once
// Screenshot scenarios of the mail windows.

// The mail window with a sender, two recipients, a subject and a message.
void runMailWindow();
// The mail settings window filled from saved settings (the password masked).
void runMailSettings();
