#pragma once
// The fonts a design names that this system has no face for. The design keeps their
// names, so that saving it gives them back to the machine it was made on; meanwhile their texts
// are drawn with a stand-in, which the window says once when the design opens.
#include "mainwindow/formats/DesignFileLabel.h"

#include <QString>
#include <QStringList>

// Each name of `names` this system has no face for, once, in their order.
QStringList Fonts_Drawn_With_Stand_In(const QStringList& names);
// Those of a label design: the label's fonts, then each object's, as their records store them.
QStringList Design_Fonts_Drawn_With_Stand_In(const LabelDesign& design);
// What the window says about those names, with the face each is drawn with.
QString Stand_In_Fonts_Message(const QStringList& names);
