// The label page panel: with nothing selected, the label tabs write the front label page and
// show it again, and none of it takes an undo snapshot.
#include "PanelFixture.h"

#include "canvas/CanvasSize.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SWCenteringClipView.h"
#include "canvas/Units.h"
#include "imagetools/ImageToolWindows.h"
#include "model/SKTText.h"
#include "output/PrintInfo.h"
#include "panels/LabelPagePanel.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"
#include "support/ScriptedModalRunner.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ignores the request and hands back the path a test has set, so a Browse button runs to its end
// with no dialog on screen.
class FixedChooser : public tw::FileChooser {
  public:
    QString path;
    QString choose(const tw::FileChooserRequest&) override { return path; }
};

// A picture library that answers one path (empty: cancelled).
class FixedLibrary : public ImageToolWindows {
  public:
    QString chosen;
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString&) override { return chosen; }
};

// Swaps the program-wide file chooser and picture library for the two fakes and keeps the earlier
// ones, so that each test leaves them as it found them.
struct LabelPage : PanelWindow {
    QTemporaryDir folder;
    std::shared_ptr<FixedChooser> chooser = std::make_shared<FixedChooser>();
    std::shared_ptr<tw::FileChooser> previousChooser;
    std::shared_ptr<FixedLibrary> library = std::make_shared<FixedLibrary>();
    std::shared_ptr<ImageToolWindows> previousLibrary;

    // The base comes first because it builds the window that c points to. The fakes go in next,
    // and showing the properties of no object brings up the label page that the tests work on.
    void SetUp() override {
        PanelWindow::SetUp();
        previousChooser = tw::setFileChooser(chooser);
        previousLibrary = setImageToolWindows(library);
        c->Show_RHS_Properties(nullptr);
    }
    // Undoes SetUp in reverse: both program-wide services are put back before the base resets its
    // globals.
    void TearDown() override {
        setImageToolWindows(previousLibrary);
        tw::setFileChooser(previousChooser);
        PanelWindow::TearDown();
    }
    LabelPagePanel& page() { return *c->labelPagePanel(); }
    // A reference to the controller's own front page. Tests read here what the panel has written,
    // or store a value directly and call Load_Card_and_Label_Properties to see the panel show it.
    Card_Property& card() { return c->Front_card_Prop; }
    // Writes a 40 by 20 picture into the temporary folder. The width of 40 is what the background
    // test looks for in the stored picture.
    QString png(const QString& name) {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        const QString path = folder.filePath(name);
        image.save(path);
        return path;
    }
    // Selecting the old text first makes the keys replace it instead of adding to it, and Return
    // ends the edit as a user would.
    void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Renders the view into an image, so two states of the label can be compared pixel by pixel
    // without a visible window.
    QImage canvasPixels() { return view->grab().toImage(); }
};

TEST_F(LabelPage, BorderStyleNameAndShapeFollowTheirRules) {
    LabelPagePanel& p = page();
    const int before = snapshots();
    // Clicks only when the box is off, so the border ends up on whatever the label started with.
    if (!p.Card_border_chk->isChecked())
        p.Card_border_chk->click();
    p.Card_bordr_clr->chooseColor(Qt::red);
    EXPECT_TRUE(card().Card_border_chk());
    EXPECT_EQ(card().Card_bordr_clr().toQColor(), QColor(Qt::red));
    // Off, then another colour: the stored colour is the one from before.
    p.Card_border_chk->click();
    p.Card_bordr_clr->chooseColor(Qt::blue);
    EXPECT_FALSE(card().Card_border_chk());
    EXPECT_EQ(card().Card_bordr_clr().toQColor(), QColor(Qt::red));

    p.Card_border_style->setCurrentIndex(1);
    EXPECT_EQ(card().Card_border_style(), QStringLiteral("DA"));
    // Index -1 means no choice in the combo box. It must leave the stored code at DA and not blank
    // it.
    p.Card_border_style->setCurrentIndex(-1);
    EXPECT_EQ(card().Card_border_style(), QStringLiteral("DA"));

    // A name of nothing but spaces is stored as empty, and the sub category is expected to be
    // empty with it.
    type(p.card_name, QStringLiteral("   "));
    EXPECT_EQ(card().Card_Name(), QString());
    EXPECT_EQ(card().Card_Sub_Category(), QString());

    // Rows count from 0, so this is the third shape. The click sets both the global number 2 and
    // the letter E kept on the label.
    p.matrix_card_shape->row(2)->click();
    EXPECT_EQ(Card_Shape.load(), 2);
    EXPECT_EQ(card().Card_Shape(), QStringLiteral("E"));
    // Moves the panel off row 2 before E is stored behind its back. Finding row 2 again afterwards
    // can then only come from loading the label.
    p.matrix_card_shape->row(0)->click();
    card().setCard_Shape(QStringLiteral("E"));
    c->Load_Card_and_Label_Properties();
    EXPECT_EQ(p.matrix_card_shape->selectedRow(), 2);
    EXPECT_EQ(Card_Shape.load(), 2);

    // Border, style, name and shape were all changed above, yet the undo count has not moved.
    EXPECT_EQ(snapshots(), before);
}

TEST_F(LabelPage, TransparencyIsStoredAsAFractionAndShownAsAPercent) {
    LabelPagePanel& p = page();
    p.Card_alpha_Stepper->setValue(55);
    EXPECT_FLOAT_EQ(card().Card_alpha_Stepper(), 0.55f);
    EXPECT_EQ(p.Card_alpha_Text->text(), QStringLiteral("55"));
    // Stored fractions and the percent shown for them. 1.7 would be 170 and is capped at 100,
    // while -0.2 is not raised to 0 and shows -20. 0.29f lies just under 0.29 and must still show
    // 29, not 28, and 0.755 shows 75, not 76.
    const struct {
        float stored;
        int shown;
    } rows[] = {{1.7f, 100}, {-0.2f, -20}, {0.29f, 29}, {0.755f, 75}};
    for (const auto& row : rows) {
        // Stores the value without the panel and then loads it, which tests the way from label to
        // panel. The stepper above tested the way from panel to label.
        card().setCard_alpha_Stepper(row.stored);
        c->Load_Card_and_Label_Properties();
        EXPECT_EQ(p.Card_alpha_Stepper->value(), row.shown) << row.stored;
        EXPECT_EQ(p.Card_alpha_Text->text(), QString::number(row.shown)) << row.stored;
    }
}

// The combo box index is itself the stored code: Bottom is item 2 and is stored as 2. Reordering
// the items would change what saved codes mean.
TEST_F(LabelPage, TheWatermarkPositionListsItsItemsInCodeOrder) {
    LabelPagePanel& p = page();
    ASSERT_EQ(p.wm_alignment_combo->count(), 3);
    EXPECT_EQ(p.wm_alignment_combo->itemText(0), QStringLiteral("Top"));
    EXPECT_EQ(p.wm_alignment_combo->itemText(2), QStringLiteral("Bottom"));
    // A single click has to end with the watermark in use, as the last check shows, so the test
    // counts on a new label having none.
    p.enable_watermark_chk->click();
    p.wm_alignment_combo->setCurrentIndex(2);
    EXPECT_EQ(card().Watermark_Alignment(), 2);
    // The slider works in whole percent and the label keeps a fraction: 30 becomes 0.30, and the
    // text beside the slider shows 30.
    p.wm_transp_slider->setValue(30);
    EXPECT_FLOAT_EQ(card().Watermark_Transp(), 0.30f);
    EXPECT_EQ(p.wm_transp_val->text(), QStringLiteral("30"));
    EXPECT_TRUE(card().Watermark_Used());
}

TEST_F(LabelPage, TheCommonColourAndFontReachEveryTextAgain) {
    auto first = add(std::make_shared<SKTText>());
    auto second = add(std::make_shared<SKTText>(), {{20, 80}, {100, 40}});
    // Brings the label page back up with no object shown, now that the two texts are on the label.
    c->Show_RHS_Properties(nullptr);
    LabelPagePanel& p = page();
    const int before = snapshots();
    p.All_Text_clr->chooseColor(Qt::red);
    EXPECT_EQ(first->txt_clr.toQColor(), QColor(Qt::red));
    EXPECT_EQ(second->txt_clr.toQColor(), QColor(Qt::red));
    // One text recoloured on its own; then the common font: every text takes both again.
    second->txt_clr = tw::Color::fromQColor(Qt::green);
    const tw::Font font{QStringLiteral("DejaVuSans-Bold"), 17};
    // The font is put straight into the controller, with no font dialog, and has to be there
    // before the two panel calls below apply it.
    c->All_Text_font_ = font;
    p.Content_Font_Clicked();
    p.changeAllTextFont();
    for (const auto& text : {first, second}) {
        // The second text was turned green on its own. Red here shows that applying the common
        // font also applies the common colour again.
        EXPECT_EQ(text->txt_clr.toQColor(), QColor(Qt::red));
        EXPECT_EQ(text->text_ctrl_font.pointSize, 17.0);
    }
    // The label keeps the common font too, besides the texts that took it.
    EXPECT_EQ(card().Card_Content_font().pointSize, 17.0);
    EXPECT_EQ(snapshots(), before);
}

TEST_F(LabelPage, ACustomLabelLoadsWithNoProductAndItsSizeInMillimetres) {
    card().setCard_Preset(QStringLiteral("Custom"));
    // The canvas is measured in points, so 80 mm goes in as about 226.77 points. The fields must
    // turn that back into 80.00 in the unit the fixture has set.
    SetDocumentCanvasSize(*view, MM_to_Points_Convert(80), MM_to_Points_Convert(30));
    c->Load_Card_and_Label_Properties();
    EXPECT_EQ(page().Label_ComboBox->currentText(), QStringLiteral("Custom"));
    // Index -1 is an empty choice: a custom size belongs to no product number.
    EXPECT_EQ(page().Product_num_ComboBox->currentIndex(), -1);
    EXPECT_EQ(find<QLineEdit>("width_Text")->text(), QStringLiteral("80.00"));
    EXPECT_EQ(find<QLineEdit>("height_Text")->text(), QStringLiteral("30.00"));
}

// A label size past the layout bounds is refused with the range in the designer's unit when the
// edit ends; the field shows the size again, and applying it leaves the label its size.
TEST_F(LabelPage, ALabelSizePastTheLayoutBoundsIsRefused) {
    const double before = view->bounds().size.width;
    const double stored = card().Card_Size().width;
    auto* width = find<QLineEdit>("width_Text");
    const QString shown = width->text();
    width->setText(QStringLiteral("9999999999"));
    // Setting the text from code does not raise editingFinished, so the signal is sent by hand to
    // start the range check.
    emit width->editingFinished();
    // Applying must neither resize the label nor raise a second alert. The message list below
    // holds exactly one entry, because the refused number has already left the field.
    find<QPushButton>("Apply_Size_btn")->click();
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Width must be between 0 and 5080 mm.")});
    EXPECT_EQ(width->text(), shown);
    EXPECT_EQ(view->bounds().size.width, before);
    EXPECT_EQ(card().Card_Size().width, stored);
}

// The largest label the size fields take is shown as any other: the card and its shadow behind
// the canvas are made for the stretch in view, whatever the zoom, never for the whole label (five
// metres at 400 % would be a picture of gigabytes).
TEST_F(LabelPage, TheLargestLabelIsShownThroughAPictureOfTheViewOnly) {
    // 5000 mm stays under the limit of 5080 mm that the size check enforces, so both edits have to
    // be accepted.
    type(find<QLineEdit>("width_Text"), QStringLiteral("5000"));
    type(find<QLineEdit>("height_Text"), QStringLiteral("5000"));
    find<QPushButton>("Apply_Size_btn")->click();
    // Stops here if a size was refused, since the checks below would otherwise pass on a small
    // label and prove nothing.
    ASSERT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(u'\n').toStdString();
    ASSERT_NEAR(view->bounds().size.width, MM_to_Points_Convert(5000), 0.5);
    SWCenteringClipView* clip = c->_zoomingScrollView()->clipView();
    ASSERT_GT(clip->width(), 0);
    // The first pass keeps the current zoom and the next two zoom in one step each, so the bound
    // is checked at three scales.
    for (int zoomIn = 0; zoomIn < 3; ++zoomIn) {
        SCOPED_TRACE(zoomIn);
        if (zoomIn > 0)
            c->Zoom_In_Toolbar_btn();
        // Grabbing forces a paint, so the card picture read next belongs to the zoom just set.
        clip->grab();
        const QImage& card = clip->shadowedCard();
        ASSERT_FALSE(card.isNull());
        // The viewport, the shadow's margin and a step of the grid the stretch is taken on.
        EXPECT_LE(card.width(), clip->width() + 640);
        EXPECT_LE(card.height(), clip->height() + 640);
    }
}

TEST_F(LabelPage, ABackgroundPictureIsTakenOnlyWhenItCanBeRead) {
    LabelPagePanel& p = page();
    // Turns the fill on if it is off, so the picture fill chosen next applies to a filled label.
    if (!p.Card_fill_chk->isChecked())
        p.Card_fill_chk->click();
    p.Card_Image_fill_rd->click();
    const QString good = png(QStringLiteral("paper.png"));
    chooser->path = good;
    p.Card_Image_Browse_btn->click();
    EXPECT_EQ(card().Card_fill_style(), QStringLiteral("I"));
    EXPECT_TRUE(card().Card_fill_chk());
    EXPECT_EQ(card().Card_BG_Image_Path(), good);
    EXPECT_EQ(card().Card_BG_Image().pixelsWide(), 40);
    EXPECT_TRUE(p.Card_Image_fill_rd->isChecked());
    EXPECT_EQ(p.Card_Image_path->toPlainText(), good);
    EXPECT_EQ(c->design.sett_tab->currentWidget()->objectName(), QStringLiteral("card_bkgd_tab"));

    // A file that is no picture: the message names it and the label keeps its background.
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    {
        // The inner block closes the file, and so writes its text out, before the panel tries to
        // read it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    chooser->path = broken;
    p.Card_Image_Browse_btn->click();
    // One message in total also shows that the good picture before it raised none.
    ASSERT_EQ(alerts->messages().size(), 1);
    EXPECT_TRUE(alerts->messages().front().contains(QStringLiteral("broken.png")));
    EXPECT_EQ(card().Card_BG_Image_Path(), good);
    EXPECT_EQ(card().Card_BG_Image().pixelsWide(), 40);
    EXPECT_EQ(p.Card_Image_path->toPlainText(), good);

    // The library cancelled: the picture stays, the panel is written and its tab shown.
    c->design.sett_tab->setCurrentIndex(0);
    // Makes the box differ from the stored value. The comparison after the library call holds only
    // if the panel has been written to the label by then, even though no picture was chosen.
    p.Card_border_chk->setChecked(!card().Card_border_chk());
    library->chosen.clear();
    p.Card_Image_Library_btn->click();
    EXPECT_EQ(card().Card_BG_Image_Path(), good);
    EXPECT_EQ(card().Card_border_chk(), p.Card_border_chk->isChecked());
    // The first tab was selected beforehand, so finding the background tab here means the library
    // button brought it forward.
    EXPECT_EQ(c->design.sett_tab->currentWidget()->objectName(), QStringLiteral("card_bkgd_tab"));
}

TEST_F(LabelPage, TheWindowsControlsChangeTheLabelAndItsPixels) {
    ScopedScriptedModalRunner runner;
    EXPECT_EQ(find<QLabel>("properties_title")->text(), QStringLiteral("Label Properties"));
    LabelPagePanel& p = page();
    const int before = snapshots();
    QImage pixels = canvasPixels();
    // Compares the canvas with the picture from the previous call and then keeps the new one. Each
    // call thus covers only the steps since the last, and a call whose result is dropped just
    // renews the baseline.
    const auto changed = [&] {
        const QImage now = canvasPixels();
        const bool differs = now != pixels;
        pixels = now;
        return differs;
    };

    if (p.Card_border_chk->isChecked())
        p.Card_border_chk->click();
    changed();
    p.Card_border_chk->click();
    EXPECT_TRUE(card().Card_border_chk());
    EXPECT_TRUE(changed());
    // Answers the modal colour dialog: sets a green and accepts. Any other dialog gets 0, which is
    // a rejection.
    runner->script = [](QDialog& dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(&dialog);
        if (!chooser)
            return 0;
        chooser->setCurrentColor(QColor(0, 120, 0));
        chooser->accept();
        return int(QDialog::Accepted);
    };
    p.Card_bordr_clr->click();
    EXPECT_EQ(card().Card_bordr_clr().toQColor(), QColor(0, 120, 0));
    EXPECT_TRUE(changed());
    // Compared with the stepper's own value, not a fixed number, so the check does not depend on
    // its step size or range.
    p.Card_bor_Stepper->stepBy(4);
    EXPECT_EQ(card().Card_bor_Stepper(), p.Card_bor_Stepper->value());
    EXPECT_EQ(p.Card_bor_Text->text(), QString::number(p.Card_bor_Stepper->value()));
    EXPECT_TRUE(changed());

    if (!p.Card_fill_chk->isChecked())
        p.Card_fill_chk->click();
    // The second gradient colour is set first and the baseline renewed, so the next difference
    // comes from switching to the gradient alone.
    p.Card_fill_Grd_2_clr->chooseColor(Qt::blue);
    changed();
    p.Card_gradient_fill_rd->click();
    EXPECT_EQ(card().Card_fill_style(), QStringLiteral("G"));
    EXPECT_TRUE(changed());
    // The transparency control is hidden while the gradient fill is chosen.
    EXPECT_TRUE(p.Card_alpha_Stepper->isHidden());

    // The paper-size button fills the fields; only Apply sizes the label.
    setPrintInfo(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // Swaps the page setup dialog's paper from A4 to A5, which is 148 by 210 mm. Those are the
    // numbers the size fields must show afterwards.
    runner->script = [](QDialog& dialog) {
        auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
        if (!setup)
            return 0;
        setup->printer()->setPageSize(QPageSize(QPageSize::A5));
        return int(QDialog::Accepted);
    };
    const tw::Size sizeBefore = view->bounds().size;
    find<QPushButton>("page_frm_printer_btn")->click();
    EXPECT_EQ(find<QLineEdit>("width_Text")->text(), QStringLiteral("148.00"));
    EXPECT_EQ(find<QLineEdit>("height_Text")->text(), QStringLiteral("210.00"));
    EXPECT_EQ(view->bounds().size.width, sizeBefore.width);
    EXPECT_EQ(card().Card_Size().width, sizeBefore.width);
    find<QPushButton>("Apply_Size_btn")->click();
    EXPECT_NEAR(view->bounds().size.width, MM_to_Points_Convert(148), 0.01);
    EXPECT_NEAR(view->bounds().size.height, MM_to_Points_Convert(210), 0.01);
    EXPECT_NEAR(card().Card_Size().width, MM_to_Points_Convert(148), 0.01);

    EXPECT_EQ(snapshots(), before);
}

// Objects placed and changed by their identifier.
TEST_F(LabelPage, ObjectsArePlacedAndChangedByTheirIdentifier) {
    QLineEdit field;
    // Returns 1 for a new identifier. With an empty value the object takes the default text, which
    // is also written to the field.
    EXPECT_EQ(c->new_control_add(QString(), QStringLiteral("Name1"), &field), 1);
    ASSERT_EQ(view->graphics().size(), 1u);
    SKTGraphic* text = view->graphics().front().get();
    EXPECT_EQ(text->kind(), GraphicKind::Text);
    EXPECT_EQ(text->Text_Value, QStringLiteral("Text here"));
    EXPECT_EQ(field.text(), QStringLiteral("Text here"));
    // The identifier is already taken, so the call returns 0 and no second object appears.
    EXPECT_EQ(c->new_control_add(QStringLiteral("again"), QStringLiteral("Name1"), &field), 0);
    EXPECT_EQ(view->graphics().size(), 1u);

    // Counted after the object is placed, so only the Change_Value calls add to it: the two that
    // find Name1 take one step each.
    const int before = snapshots();
    // The third argument is the visibility: true shows the object here, and false hides it in the
    // next call.
    c->Change_Value(QStringLiteral("Ada"), QStringLiteral("Name1"), true, false);
    EXPECT_EQ(text->Text_Value, QStringLiteral("Ada"));
    EXPECT_TRUE(text->ctrl_is_visible);
    c->Change_Value(QString(), QStringLiteral("Name1"), false, false);
    EXPECT_FALSE(text->ctrl_is_visible);
    c->Change_Value(QStringLiteral("x"), QStringLiteral("nobody"), true, false);
    EXPECT_EQ(snapshots(), before + 2); // no object is named so: nothing changed, no step
}

} // namespace

