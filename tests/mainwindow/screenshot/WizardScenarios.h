#pragma once
// Screenshot scenarios of the start wizard: each builds the wizard, sets a page and runs it
// through the installed (capturing) modal runner.
void runWizardSizePage();
void runWizardLookPage();
void runWizardQrOnlyPage();

class SKTWindowController;
// The New command finishing a blank 90 x 60 mm label with a gradient and a border.
void newGradientLabel(SKTWindowController& controller);
