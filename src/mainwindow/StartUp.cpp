// After the window is built: the launch, the text observers and the window hooks.
#include "mainwindow/SKTWindowController.h"
#include "export/ExportCommands.h"
#include "export/ExportWindow.h"

#include "barcodegen/window/BarcodeWindow.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "canvas/SnapshotUndo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTabWidget>

void SKTWindowController::windowDidLoad() {
    // The tab views' delegate calls, from here on (construction arranges the tabs itself).
    connect(modes.Barcode_mode_tab, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* page = modes.Barcode_mode_tab->widget(index);
        if (!refusedModeTab(page))
            modeTabChanged(page);
    });
    connect(design.sett_tab, &QTabWidget::currentChanged, this,
            [this](int index) { settTabChanged(design.sett_tab->widget(index)); });
    if (ONLY_QR_MODE)
        Advance_QR_Mode_Select();
    refresh_loading_template_in_qr_mode();
    holdWorkingAreaWithTheDesign();
}


void SKTWindowController::applicationDidFinishLaunching() {
    window_->show();
    window_->raise();
    window_->activateWindow();
    Set_Text_Change_Notification();
    if (BarcodeWindow* window = barcodeWindow())
        window->applicationDidFinishLaunching();
}

void SKTWindowController::Set_Text_Change_Notification() {
    if (textObserversRegistered_)
        return;
    textObserversRegistered_ = true;
    // A combo box's selection counts also when code changes it; a field's or a text view's
    // text counts only when the user edits it.
    for (QComboBox* combo : window_->findChildren<QComboBox*>()) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { comboBoxSelectionDidChange(combo); });
        if (combo->isEditable() && combo->lineEdit()) {
            QLineEdit* edit = combo->lineEdit();
            connect(edit, &QLineEdit::textEdited, this, [this, combo] { controlTextDidChange(combo); });
            connect(edit, &QLineEdit::editingFinished, this, [this, combo] { controlTextDidEndEditing(combo); });
        }
    }
    for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(field->parent()) || qobject_cast<QAbstractSpinBox*>(field->parent()))
            continue;
        // The export sheet's range fields are routed by the sheet's maker.
        if (const ExportWindow* sheet = exportCommands().exportWindow(); sheet && sheet->isAncestorOf(field))
            continue;
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            controlTextDidEndEditing(field);
            textDidEndEditing(field);
        });
    }
    for (QPlainTextEdit* view : window_->findChildren<QPlainTextEdit*>()) {
        // textChanged also fires for code's changes; only a change made with the focus counts.
        connect(view, &QPlainTextEdit::textChanged, this, [this, view] {
            if (view->hasFocus() && !form_is_loading)
                textDidChange(view);
        });
        view->installEventFilter(this);
    }
}

bool SKTWindowController::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Resize && widget && widget->isWindow()) {
        screenResize();
    } else if (event->type() == QEvent::Close && widget == window_.get()) {
        // The close button runs the Exit command: Cancel or a failed save keeps the window.
        if (!confirmExit()) {
            event->ignore();
            return true;
        }
        windowWillClose(window_.get());
        requestQuit();
    } else if (event->type() == QEvent::FocusOut && qobject_cast<QPlainTextEdit*>(watched)) {
        textDidEndEditing(watched);
    }
    return QObject::eventFilter(watched, event);
}

void SKTWindowController::screenResize() {
    auto frame = [this](QWidget* view) {
        return view ? QRect(view->mapTo(window_.get(), QPoint(0, 0)), view->size()) : QRect();
    };
    drawing_canvas_rect = frame(design.drawing_canvas_box);
    rhs_prop_box_rect = frame(design.Right_Prop_Box);
    fill_list_box_rect = frame(design.Fill_List_box);
}

void SKTWindowController::windowWillClose(QMainWindow* closing) {
    (void)(closing == window_.get());
}

void SKTWindowController::newDocumentWindow() {
    Open_Start_Window();
}

void SKTWindowController::Show_Hide_Main_Window(bool show) {
    design.drawing_canvas_box->setVisible(show);
    design.Right_Prop_Box->setVisible(show);
}

void SKTWindowController::Show_Canvas_And_Right_Prop() {
    Show_Hide_Main_Window(true);
}
