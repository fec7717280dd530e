#pragma once
// Builds the real main window offscreen for one edition, as the program does: one document,
// its controller made through the window factory. Each window clears the globals it set when
// it goes, and the document's controller counter is reset so the next test gets a window.
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"
#include "platform/Places.h"

#include <QMainWindow>
#include <QWidget>
#include <memory>

struct BuiltWindow {
    std::unique_ptr<SKTDocument> document;
    SKTWindowController* controller = nullptr;
    int quitRequests = 0;

    template <typename T> T* find(const char* name) const {
        return controller->window()->findChild<T*>(QLatin1String(name));
    }
};

inline std::unique_ptr<BuiltWindow> buildWindow(Edition edition) {
    auto built = std::make_unique<BuiltWindow>();
    BuiltWindow* raw = built.get();
    SKTWindowController::setQuitHook([raw] { ++raw->quitRequests; });
    SKTDocument::first = 0;
    Barcode_Setting_Or_Designing_Mode = 0;
    // A window starts with nothing changed, whatever an earlier window's edits left.
    save_flag_barcode_mode = false;
    save_flag_des_mode = false;
    design_file_EXT = QStringLiteral("zbs");
    built->document = std::make_unique<SKTDocument>();
    MainWindowControllerFactory factory(edition);
    built->document->makeWindowControllers(factory);
    built->controller = factory.made();
    return built;
}

// The value list of the barcode setting mode holding one row per value (empty header and
// footer, quantity "1").
inline void setValueListValues(SKTWindowController& c, const QStringList& values) {
    QList<BarcodeValueRow> rows;
    for (const QString& value : values)
        rows.append({value, QString(), QString(), QStringLiteral("1")});
    c.valueListPanel().setListData_barcode(rows);
}

// Points the resource folder at `path` for the lifetime of the guard.
class ResourceFolderGuard {
  public:
    explicit ResourceFolderGuard(const QString& path) { tw::setResourceFolderOverride(path); }
    ~ResourceFolderGuard() { tw::setResourceFolderOverride(QString()); }
};
