#pragma once
// The screenshot tool's work on templates: our shipped template set made with the program
// itself (--make-templates), the QR-only main window's templates pane and the previews
// regenerated. The start wizard's template page is in WizardScenarios.
#include <QString>

class SKTWindowController;

// Writes our template set into "Templates/AllType" of `resources`: each design is built in the
// QR-only window's design mode with a QR Code of the advanced QR content, saved by export as
// template, moved into its category under its own name; then every preview is made by the
// regeneration command. Answers 0 when every template and preview was written.
int makeShippedTemplates(SKTWindowController& controller, const QString& resources);

bool hasTemplateScenario(const QString& name);
void listTemplateScenarios();
void runTemplateScenario(const QString& name, SKTWindowController& controller);

