#pragma once
// The full edition's main window for the benchmarks that work it, made as the program's first
// window is, shown at 1440 x 900 in the barcode setting mode. The document is the caller's to
// keep for as long as the window is used.
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"

#include <QMainWindow>
#include <memory>

inline SKTWindowController* makeBarcodeModeWindow(std::unique_ptr<SKTDocument>& document) {
    SKTDocument::first = 0;
    Barcode_Setting_Or_Designing_Mode = 0;
    document = std::make_unique<SKTDocument>();
    MainWindowControllerFactory factory(Edition::Full);
    document->makeWindowControllers(factory);
    SKTWindowController* c = factory.made();
    c->window()->resize(1440, 900);
    c->window()->show();
    c->Barcode_Mode_Select();
    return c;
}
