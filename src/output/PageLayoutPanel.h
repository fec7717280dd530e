#pragma once
// The printing service's page layout panel over the shared page setup.
#include <QPageLayout>
#include <optional>

class QWidget;

// Runs the page layout panel on the shared page setup (the platform's default when none is
// shared yet) through the modal runner. On OK the chosen layout becomes the shared one and is
// answered; on cancel nothing changes and nothing is answered.
std::optional<QPageLayout> Run_Page_Layout_Panel(QWidget* parent);
