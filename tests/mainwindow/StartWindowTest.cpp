// The New command in the real main window: the start wizard run by a scripted modal runner and
// its result on the label page, the canvas and the undo controls.
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "canvas/Units.h"
#include "datasources/SpreadsheetTable.h"
#include "mainwindow/Card_Wizard.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Chooser : tw::FileChooser {
    QString answer;
    QString choose(const tw::FileChooserRequest&) override { return answer; }
};

template <typename T> T* control(QDialog& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QDialog& dialog, const char* name) {
    control<QAbstractButton>(dialog, name)->click();
}

void typeSize(QDialog& dialog, const char* name, const QString& text) {
    QLineEdit* field = control<QLineEdit>(dialog, name);
    field->setText(text);
    emit field->editingFinished();
}

class StartWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ONLY_QR_MODE = 0;
        w = buildWindow(Edition::Full);
        Barcode_Setting_Or_Designing_Mode = 1;
        c = w->controller;
    }
    void TearDown() override {
        w.reset();
        tw::setFileChooser(nullptr);
    }
    // The canvas and the label panel box are what "the main window shown" shows.
    bool mainWindowShown() const {
        return !c->design.drawing_canvas_box->isHidden() && !c->design.Right_Prop_Box->isHidden();
    }

    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    ScopedScriptedModalRunner runner;
};

TEST_F(StartWindowTest, FinishingABlankGradientLabelWithABorder) {
    save_flag_des_mode = true;
    c->Selected_Control_Tool = 3;
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Card_Wizard"));
        typeSize(dialog, "width_Text", QStringLiteral("90"));
        typeSize(dialog, "height_Text", QStringLiteral("60"));
        control<QLineEdit>(dialog, "card_name")->setText(QStringLiteral("Shelf"));
        click(dialog, "Next_btn");
        click(dialog, "Card_gradient_fill_rd");
        control<tw::ColorWell>(dialog, "Card_fill_Grd_1_clr")->chooseColor(Qt::yellow);
        control<tw::ColorWell>(dialog, "Card_fill_Grd_2_clr")->chooseColor(Qt::blue);
        control<tw::Stepper>(dialog, "Card_grad_Stepper")->setValue(90);
        control<tw::ColorWell>(dialog, "Card_bordr_clr")->chooseColor(Qt::red);
        control<tw::Stepper>(dialog, "Card_bor_Stepper")->setValue(3);
        control<QComboBox>(dialog, "Card_border_style")->setCurrentIndex(1);
        click(dialog, "Next_btn");
        return dialog.result();
    };
    c->newDocumentWindow();
    ASSERT_EQ(runner->ran.size(), 1u);

    const Card_Property& page = c->Front_card_Prop;
    EXPECT_EQ(page.Card_fill_style(), QStringLiteral("G"));
    EXPECT_TRUE(page.Card_fill_chk());
    EXPECT_EQ(page.Card_fill_Grd_1_clr(), tw::Color::fromQColor(Qt::yellow));
    EXPECT_EQ(page.Card_fill_Grd_2_clr(), tw::Color::fromQColor(Qt::blue));
    EXPECT_EQ(page.Card_grad_Stepper(), 90);
    EXPECT_EQ(page.Card_fill_clr(), tw::Color::white());
    EXPECT_FLOAT_EQ(page.Card_alpha_Stepper(), 1.0f);
    EXPECT_TRUE(page.Card_border_chk());
    EXPECT_EQ(page.Card_bordr_clr(), tw::Color::fromQColor(Qt::red));
    EXPECT_EQ(page.Card_bor_Stepper(), 3);
    EXPECT_EQ(page.Card_border_style(), QStringLiteral("DA"));
    EXPECT_EQ(c->label.Card_bor_Text->text(), QStringLiteral("3"));
    EXPECT_EQ(page.Card_Name(), QStringLiteral("Shelf"));
    EXPECT_TRUE(c->label.Card_Image_path->toPlainText().isEmpty());

    const tw::Size size{MM_to_Points_Convert(90.0f), MM_to_Points_Convert(60.0f)};
    EXPECT_EQ(page.Card_Size(), size);
    EXPECT_EQ(c->graphicView()->bounds().size, size);

    EXPECT_FALSE(c->toolbar.undo_menu->isEnabled());
    EXPECT_FALSE(c->design.Undo_btn->isEnabled());
    EXPECT_FALSE(c->design.Redo_btn->isEnabled());
    EXPECT_EQ(c->snapshotUndo()->Get_Undo_Count(), 1);
    EXPECT_EQ(c->snapshotUndo()->Get_Redo_Count(), 0);
    EXPECT_FALSE(save_flag_des_mode);
    EXPECT_EQ(c->Selected_Control_Tool, 0);
    EXPECT_TRUE(c->design.Arrow_Tool_btn->isChecked());
    EXPECT_TRUE(mainWindowShown());
    EXPECT_EQ(Start_Card_Option, QStringLiteral("W"));
    EXPECT_TRUE(c->window()->windowTitle().contains(QStringLiteral("Shelf")));

    // The label is drawn with its gradient: yellow at the top, blue at the bottom.
    const QImage shot = c->graphicView()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QColor top = shot.pixelColor(shot.width() / 2, 8);
    const QColor bottom = shot.pixelColor(shot.width() / 2, shot.height() - 8);
    EXPECT_NE(top, bottom);
}

// The transparency set without an end of its edit (an assistive tool's set, Finish pressed with the
// focus still in the field) is read at Finish by the field's rule: a whole percent is taken as
// typed (1 is 1 %), any other number refused with the range and the wizard left open.
TEST_F(StartWindowTest, TransparencyReachesTheLabelPageAsAPercent) {
    ScopedScriptedAlerts alerts;
    const struct {
        const char* typed;
        std::optional<float> opacity; // none: refused
    } cases[] = {{"100", 1.0f}, {"10", 0.1f}, {"1", 0.01f}, {"0.5", {}}, {"150", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        int result = -1;
        runner->script = [&](QDialog& dialog) {
            click(dialog, "Next_btn");
            control<QLineEdit>(dialog, "Card_alpha_Text")->setText(QLatin1String(c.typed));
            click(dialog, "Next_btn");
            result = dialog.result();
            return result;
        };
        const qsizetype told = alerts->messages().size();
        this->c->newDocumentWindow();
        if (c.opacity) {
            EXPECT_EQ(result, 1);
            EXPECT_FLOAT_EQ(this->c->Front_card_Prop.Card_alpha_Stepper(), *c.opacity);
            EXPECT_EQ(this->c->Front_card_Prop.Card_fill_style(), QStringLiteral("S"));
            EXPECT_EQ(alerts->messages().size(), told);
        } else {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(alerts->messages().size(), told + 1);
            EXPECT_EQ(alerts->messages().value(told),
                      QStringLiteral("Transparency must be a whole number between 0 and 100 %."));
        }
    }
}

TEST_F(StartWindowTest, BackOnTheFirstPageAndCancelResetTheDesign) {
    for (const char* button : {"Back_btn", "Cancel_btn"}) {
        c->Show_Hide_Main_Window(false);
        save_flag_des_mode = true;
        runner->script = [&](QDialog& dialog) {
            control<tw::RadioMatrix>(dialog, "matrix_card_shape")->row(2)->click();
            click(dialog, button);
            return dialog.result();
        };
        c->newDocumentWindow();
        EXPECT_FALSE(save_flag_des_mode) << button;
        EXPECT_TRUE(mainWindowShown()) << button;
        EXPECT_EQ(c->design.Fill_List_RHS->rowCount(), 1) << button;
    }
    EXPECT_EQ(Card_Shape, 0);
}

// The previous design's spreadsheet rows would otherwise be saved with the new label.
TEST_F(StartWindowTest, ANewLabelStartsWithoutThePreviousSpreadsheet) {
    SpreadsheetTable& table = Data_From_Excel_Window();
    table.Excel_Source_Path = QStringLiteral("/tmp/book.xlsx");
    table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Name")});
    table.ListData = {{{QStringLiteral("Extension"), QStringLiteral("1")}, {QStringLiteral("Column1"), QStringLiteral("Ann")}}};
    runner->script = [&](QDialog& dialog) {
        click(dialog, "Cancel_btn");
        return dialog.result();
    };
    c->newDocumentWindow();
    EXPECT_TRUE(table.Excel_Source_Path.isEmpty());
    EXPECT_TRUE(table.ListData.isEmpty());
    EXPECT_EQ(table.Column_Titles(), QStringList({QStringLiteral("No."), QStringLiteral("Name")}));
    table = SpreadsheetTable{};
}

TEST_F(StartWindowTest, APictureBecomesTheLabelsBackground) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("green.png"));
    QImage green(40, 40, QImage::Format_ARGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path));
    auto chooser = std::make_shared<Chooser>();
    chooser->answer = path;
    tw::setFileChooser(chooser);
    c->label.Card_image_layout->setCurrentText(QStringLiteral("Stretch"));
    runner->script = [&](QDialog& dialog) {
        click(dialog, "Next_btn");
        click(dialog, "Card_Image_fill_rd");
        click(dialog, "Card_Image_Browse_btn");
        click(dialog, "Next_btn");
        return dialog.result();
    };
    c->newDocumentWindow();
    EXPECT_EQ(c->Front_card_Prop.Card_fill_style(), QStringLiteral("I"));
    EXPECT_EQ(c->Front_card_Prop.Card_BG_Image_Path(), path);
    EXPECT_EQ(c->label.Card_Image_path->toPlainText(), path);
    EXPECT_EQ(c->label.Card_Image_path_BACK->toPlainText(), path);
    const QImage shot = c->graphicView()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    EXPECT_GT(middle.green(), 200);
    EXPECT_LT(middle.red(), 60);
}

} // namespace
