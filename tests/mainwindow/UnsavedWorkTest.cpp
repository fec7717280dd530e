// Saved or not, through the real main window's File menu, toolbar and Undo/Redo buttons: undo
// after a save, a file the other mode or another instance wrote meanwhile, and Close from the
// barcode setting mode.
#include "DesignFileTestSupport.h"
#include "MainWindowFixture.h"
#include "support/FixedFileChooser.h"
#include "support/ActingAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "platform/FileChooser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr int kYes = 0, kNo = 1, kCancel = 2;
constexpr int kKeep = 0, kReplace = 1;
const QString kDesignQuestion = QStringLiteral("Do you want to save the changes of 'Label Design'?");
const QString kBarcodeQuestion = QStringLiteral("Do you want to save the changes?");
const QString kChangedFile = QStringLiteral("File changed since it was opened :");

class UnsavedWorkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        previousAlerts_ = tw::setAlertPresenter(alerts);
        tw::setFileChooser(chooser);
        c->Designing_Mode_Select();
        save_flag_des_mode = save_flag_barcode_mode = false;
    }
    void TearDown() override {
        w.reset();
        tw::setFileChooser(nullptr);
        tw::setAlertPresenter(previousAlerts_);
        save_flag_des_mode = save_flag_barcode_mode = false;
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    void trigger(const char* name) { c->window()->findChild<QAction*>(QLatin1String(name))->trigger(); }
    void save() { c->toolbar.Save_menu_item->trigger(); }
    void saveAs(const QString& file) {
        chooser->answers.push_back(file);
        c->toolbar.Save_As_menu_item->trigger();
    }
    void addRectangle() { c->design.Rect_Tool_btn->click(); }
    size_t shapes() const { return c->graphicView()->graphics().size(); }
    QStringList messages() const { return alerts->messages(); }
    // What a file holds: a label design or barcode settings.
    DesignFileStatus kind(const QString& file) const {
        const auto items = Load_Design_File_Array(file);
        return items ? Classify_Design_File_Array(*items) : DesignFileStatus::WrongMagic;
    }
    // Another instance writes the file: other bytes, a later time.
    void writeBehindTheWindow(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    }
    QByteArray bytes(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::shared_ptr<ActingAlerts> alerts = std::make_shared<ActingAlerts>();
    std::shared_ptr<QueuedChooser> chooser = std::make_shared<QueuedChooser>();
    ScopedScriptedModalRunner runner; // the start wizard is cancelled
    std::shared_ptr<tw::AlertPresenter> previousAlerts_;
};

// Add a shape, Save, Undo: the design shown is not the one saved, and Close asks. Redo back to
// the saved design: nothing to ask. A change undone to the saved design: nothing to ask either.
TEST_F(UnsavedWorkTest, UndoAndRedoAfterASaveFollowWhatTheFileHolds) {
    addRectangle();
    saveAs(path(QStringLiteral("label")));
    ASSERT_FALSE(save_flag_des_mode);
    addRectangle();
    save();
    ASSERT_FALSE(save_flag_des_mode);
    ASSERT_EQ(shapes(), 2u);

    c->design.Undo_btn->click();
    ASSERT_EQ(shapes(), 1u);
    EXPECT_TRUE(save_flag_des_mode);
    alerts->answer(kCancel);
    trigger("Close_menu_item");
    EXPECT_EQ(messages().last(), kDesignQuestion);
    EXPECT_EQ(shapes(), 1u); // Cancel keeps what is shown

    c->design.Redo_btn->click();
    ASSERT_EQ(shapes(), 2u);
    EXPECT_FALSE(save_flag_des_mode);

    addRectangle();
    c->design.Undo_btn->click();
    ASSERT_EQ(shapes(), 2u);
    EXPECT_FALSE(save_flag_des_mode);
    const auto asked = messages().size();
    trigger("Close_menu_item");
    EXPECT_EQ(messages().size(), asked);
    EXPECT_EQ(shapes(), 0u);
}

// Lock, To Front, To Back and Unlock change the design, which is saved with each: right after one,
// Close asks to save (Cancel keeps it); and each is a step of Undo of its own, undone and redone
// alone, whatever came after it.
TEST_F(UnsavedWorkTest, LockAndOrderAreChangesCloseAsksAboutEachAnUndoStepOfItsOwn) {
    addRectangle();
    addRectangle();
    addRectangle();
    ASSERT_EQ(shapes(), 3u);
    saveAs(path(QStringLiteral("order")));
    SKTGraphicView* view = c->graphicView();
    const auto design = [view] { return SnapshotUndo::snapshotOf(view->graphics()); };
    const struct {
        int pick; // the object chosen, by its place front first
        const char* button;
    } steps[] = {{2, "Lock_btn"}, {1, "Begin_Front_btn"}, {1, "Send_Back_btn"}, {1, "Unlock_btn"}};
    std::vector<Snapshot> states{design()};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        // Chosen as a click on it chooses.
        view->changeSelectionIndexes(tw::IndexSet{step.pick});
        c->Show_RHS_Properties(view->graphics()[size_t(step.pick)].get());
        auto* button = w->find<QPushButton>(step.button);
        ASSERT_TRUE(button->isEnabled());
        ASSERT_FALSE(save_flag_des_mode);
        button->click();
        states.push_back(design());
        ASSERT_NE(states.back(), states[states.size() - 2]);
        EXPECT_TRUE(save_flag_des_mode);
        alerts->answer(kCancel);
        const auto asked = messages().size();
        trigger("Close_menu_item");
        ASSERT_EQ(messages().size(), asked + 1);
        EXPECT_EQ(messages().last(), kDesignQuestion);
        EXPECT_EQ(design(), states.back()); // Cancel keeps it
        save();
    }
    for (size_t k = states.size() - 1; k > 0; --k) {
        c->design.Undo_btn->click();
        EXPECT_EQ(design(), states[k - 1]) << "Undo of step " << k;
    }
    for (size_t k = 1; k < states.size(); ++k) {
        c->design.Redo_btn->click();
        EXPECT_EQ(design(), states[k]) << "Redo of step " << k;
    }
    EXPECT_FALSE(save_flag_des_mode); // redone to what was saved last
}

// A handle taken and let go where it was, then a label size applied: the first Undo takes back the
// last change, not a record of the design as it already was.
TEST_F(UnsavedWorkTest, TheFirstUndoAfterAHandleLetGoInPlaceAndALabelSizeTakesBackTheLastChange) {
    addRectangle();
    addRectangle();
    ASSERT_EQ(shapes(), 2u);
    SKTGraphicView* view = c->graphicView();
    view->changeSelectionIndexes(tw::IndexSet{0});
    const tw::Rect bounds = view->graphics().front()->bounds();
    const double zoom = view->zoomFactor();
    const QPointF corner((bounds.x() + bounds.width()) * zoom, (bounds.y() + bounds.height()) * zoom);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, corner, view->mapToGlobal(corner), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    ASSERT_EQ(view->graphics().front()->bounds(), bounds);
    auto* width = w->find<QDoubleSpinBox>("width_Stepper");
    width->setValue(width->value() + 10);
    w->find<QPushButton>("Apply_Size_btn")->click();
    c->design.Undo_btn->click();
    EXPECT_EQ(shapes(), 1u);
}

// The label page's panel edits the page outside the undo history: a page edited after the save
// is unsaved work, which no Undo of the canvas makes saved, and Close asks about it. Saved
// again, it is nothing to ask about.
TEST_F(UnsavedWorkTest, ALabelPageEditAfterASaveIsAskedAbout) {
    addRectangle();
    saveAs(path(QStringLiteral("page")));
    QCheckBox* border = nullptr;
    for (QCheckBox* box : c->window()->findChildren<QCheckBox*>(QStringLiteral("Card_border_chk")))
        if (box->window() == c->window())
            border = box;
    ASSERT_NE(border, nullptr);

    border->click();
    addRectangle();
    c->design.Undo_btn->click();
    ASSERT_EQ(shapes(), 1u);
    alerts->answer(kCancel);
    trigger("Close_menu_item");
    EXPECT_EQ(messages().last(), kDesignQuestion);
    EXPECT_EQ(shapes(), 1u);

    save();
    const auto asked = messages().size();
    trigger("Close_menu_item");
    EXPECT_EQ(messages().size(), asked) << messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(shapes(), 0u);
}

// Barcode settings saved over the file the design mode shows (and the other way round): the
// mode whose work was in that file counts as changed, and Quit asks about it.
TEST_F(UnsavedWorkTest, SavingOverTheOtherModesFileLeavesItsWorkUnsaved) {
    const QString shared = path(QStringLiteral("shared.zbs"));
    addRectangle();
    saveAs(shared);
    ASSERT_EQ(kind(shared), DesignFileStatus::LabelDesign);

    c->Barcode_Mode_Select();
    c->barcode.dataText->setText(QStringLiteral("12345"));
    saveAs(shared);
    ASSERT_EQ(kind(shared), DesignFileStatus::BarcodeSetting);
    EXPECT_FALSE(save_flag_barcode_mode);
    EXPECT_TRUE(save_flag_des_mode);

    // Quit from the barcode setting mode visits the design mode and asks; Cancel stays.
    alerts->answer(kCancel);
    trigger("Exit_menu_item");
    EXPECT_EQ(messages().last(), kDesignQuestion);
    EXPECT_EQ(w->quitRequests, 0);

    // Yes saves the design: its file now holds something else, so Keep saves it elsewhere.
    const QString elsewhere = path(QStringLiteral("design.zbs"));
    alerts->answer(kYes);
    alerts->answer(kKeep);
    chooser->answers.push_back(elsewhere);
    trigger("Exit_menu_item");
    EXPECT_EQ(messages().at(messages().size() - 2), kChangedFile);
    EXPECT_EQ(kind(shared), DesignFileStatus::BarcodeSetting);
    EXPECT_EQ(kind(elsewhere), DesignFileStatus::LabelDesign);
    EXPECT_EQ(w->quitRequests, 1);

    // The design saved over the barcode settings' file: the barcode settings are unsaved now.
    save_flag_barcode_mode = false;
    c->Designing_Mode_Select();
    saveAs(shared);
    EXPECT_EQ(kind(shared), DesignFileStatus::LabelDesign);
    EXPECT_TRUE(save_flag_barcode_mode);
}

// The barcode setting mode's Save is booked before its notice shows, as the design save's is:
// while the box is up (a Close or Quit may come, or a kill), the settings count as saved, the
// design whose file they replaced as changed, and the title names the file written.
TEST_F(UnsavedWorkTest, TheBarcodeSettingsSaveIsBookedBeforeItsNoticeShows) {
    const QString shared = path(QStringLiteral("shared.zbs"));
    const QString saved = QStringLiteral("Barcode Log has been saved successfully.");
    struct Seen {
        bool barcodeChanged = true, designChanged = false;
        QString title;
    };
    Seen seen;
    alerts->whileShown = [&](const tw::AlertRequest& request) {
        if (request.message.trimmed() == saved)
            seen = {save_flag_barcode_mode, save_flag_des_mode, c->window()->windowTitle()};
    };

    // Save As: the title names the new file while the notice shows.
    c->Barcode_Mode_Select();
    c->barcode.dataText->setText(QStringLiteral("12345"));
    save_flag_barcode_mode = true;
    saveAs(shared);
    EXPECT_FALSE(seen.barcodeChanged);
    EXPECT_FALSE(seen.designChanged);
    EXPECT_EQ(seen.title, c->window()->windowTitle());
    EXPECT_TRUE(seen.title.contains(QStringLiteral("shared.zbs"))) << seen.title.toStdString();

    // The design saved over that file, then the settings saved there again with Save, Replace
    // answered: the design's work is no longer in the file by the time the notice shows.
    c->Designing_Mode_Select();
    addRectangle();
    saveAs(shared);
    ASSERT_EQ(kind(shared), DesignFileStatus::LabelDesign);
    ASSERT_FALSE(save_flag_des_mode);
    c->Barcode_Mode_Select();
    seen = {};
    alerts->answer(kReplace);
    save();
    ASSERT_EQ(messages().last(), saved);
    ASSERT_EQ(kind(shared), DesignFileStatus::BarcodeSetting);
    EXPECT_FALSE(seen.barcodeChanged);
    EXPECT_TRUE(seen.designChanged);
}

// Another instance wrote the file since this window opened or saved it: Save asks Keep or
// Replace. Keep leaves the file and saves under a new name, Replace writes over it, Cancel
// writes nothing. A file nobody else wrote is saved without a question.
TEST_F(UnsavedWorkTest, AFileWrittenElsewhereIsNotReplacedUnasked) {
    const QByteArray theirs = "written by the other instance";
    const struct {
        const char* name;
        int mode; // 1 design, 0 barcode settings
        bool opened; // read with Open rather than saved first
        int answer;
        bool written, elsewhere;
    } cases[] = {
        {"design keep", 1, false, kKeep, false, true},
        {"design replace", 1, false, kReplace, true, false},
        {"design cancel", 1, false, kCancel, false, false},
        {"opened design replace", 1, true, kReplace, true, false},
        {"barcode keep", 0, false, kKeep, false, true},
        {"barcode replace", 0, false, kReplace, true, false},
    };
    int round = 0;
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        ++round;
        const QString file = path(QStringLiteral("file%1.zbs").arg(round));
        const QString other = path(QStringLiteral("other%1.zbs").arg(round));
        t.mode == 1 ? c->Designing_Mode_Select() : c->Barcode_Mode_Select();
        addRectangle();
        c->barcode.dataText->setText(QStringLiteral("A%1").arg(round));
        saveAs(file);
        if (t.opened) {
            chooser->answers.push_back(file);
            c->toolbar.Open_menu_item->trigger();
        }
        // Saved again with nobody else writing: no question.
        const auto before = messages().size();
        save();
        ASSERT_EQ(messages().size(), before + 1); // the save's own message

        writeBehindTheWindow(file, theirs);
        addRectangle();
        c->barcode.dataText->setText(QStringLiteral("B%1").arg(round));
        save_flag_des_mode = save_flag_barcode_mode = true;
        alerts->answer(t.answer);
        if (t.elsewhere)
            chooser->answers.push_back(other);
        const size_t chosen = chooser->requests.size();
        save();
        const auto& shown = alerts->shown();
        const auto question = std::find_if(shown.begin(), shown.end(), [&](const ScriptedAlerts::Shown& s) {
            return s.request.message == kChangedFile &&
                   s.request.informativeText.startsWith(QStringLiteral("file%1.zbs").arg(round));
        });
        ASSERT_NE(question, shown.end());
        EXPECT_EQ(question->request.buttons, (QStringList{"Keep", "Replace", "Cancel"}));
        EXPECT_EQ(bytes(file) == theirs, !t.written);
        EXPECT_EQ(chooser->requests.size(), chosen + (t.elsewhere ? 1 : 0));
        EXPECT_EQ(QFile::exists(other), t.elsewhere);
        const QString name = t.mode == 1 ? c->Project_File_Name : c->Project_File_Name_Barcode;
        EXPECT_EQ(name, t.elsewhere ? other : file);
        const bool flag = t.mode == 1 ? save_flag_des_mode : save_flag_barcode_mode;
        EXPECT_EQ(flag, t.answer == kCancel);
    }
}

// Close from the barcode setting mode closes the label design, as from the design mode: it asks
// about the design, says what Yes and No do, and No closes it without its changes. The barcode
// settings are neither asked about nor touched.
TEST_F(UnsavedWorkTest, CloseInTheBarcodeSettingModeAsksAboutTheDesignItCloses) {
    c->Barcode_Mode_Select();
    c->barcode.dataText->setText(QStringLiteral("KEPT"));
    save_flag_barcode_mode = true;

    // Only the barcode settings changed: the design is closed, nothing is asked.
    c->Designing_Mode_Select();
    addRectangle();
    save_flag_des_mode = false;
    c->Barcode_Mode_Select();
    trigger("Close_menu_item");
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shapes(), 0u);
    EXPECT_EQ(c->barcode.dataText->text(), QStringLiteral("KEPT"));
    EXPECT_TRUE(save_flag_barcode_mode);

    const struct {
        const char* name;
        int answer;
        size_t shapesAfter;
    } cases[] = {{"cancel", kCancel, 1}, {"no", kNo, 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        c->Designing_Mode_Select();
        c->graphicView()->delete_all_control();
        addRectangle();
        ASSERT_TRUE(save_flag_des_mode);
        c->Barcode_Mode_Select();
        alerts->answer(t.answer);
        trigger("Close_menu_item");
        ASSERT_FALSE(alerts->shown().empty());
        const tw::AlertRequest asked = alerts->shown().back().request;
        EXPECT_EQ(asked.message, kDesignQuestion);
        EXPECT_TRUE(asked.informativeText.contains(QStringLiteral("No closes it without its changes")))
            << asked.informativeText.toStdString();
        EXPECT_FALSE(messages().contains(kBarcodeQuestion));
        EXPECT_EQ(shapes(), t.shapesAfter);
        EXPECT_EQ(save_flag_des_mode, t.answer == kCancel);
        EXPECT_EQ(c->barcode.dataText->text(), QStringLiteral("KEPT"));
        EXPECT_TRUE(save_flag_barcode_mode);
    }
}

} // namespace
