#pragma once
// Screenshot scenarios of the start wizard: each builds the wizard, sets a page and runs it
// through the installed (capturing) modal runner.
void runWizardSizePage();
void runWizardLookPage();
void runWizardQrOnlyPage();
// The QR-only edition's template page: all categories, one category, user templates with none.
void runWizardTemplatesAll();
void runWizardTemplatesCategory();
void runWizardTemplatesUserNone();

class SKTWindowController;
// The New command finishing a blank 90 x 60 mm label with a gradient and a border.
void newGradientLabel(SKTWindowController& controller);
