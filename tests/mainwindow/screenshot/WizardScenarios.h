#pragma once
// Screenshot scenarios of the start wizard: each builds the wizard, sets a page and runs it
// through the installed (capturing) modal runner.
void runWizardSizePage();
void runWizardLookPage();
void runWizardQrOnlyPage();
