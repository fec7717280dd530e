// The object panels as a user meets them: objects made with the tool buttons, clicked on the
// canvas, changed through the panels' controls, undone, aligned, locked and moved.
#include "PanelFixture.h"

#include "platform/ControlStandIns.h"
#include "support/TypedKeys.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {

// The number fields of the shape, line and text panels, typed into key by key: a text that is no
// number the field's stepper holds is refused with the range, the field shows the object's number
// again, and the object is as it was, with no undo step.
TEST_F(PanelWindow, PanelNumberFieldsRefuseWhatTheirSteppersCannotHold) {
    c->design.Rect_Tool_btn->click();
    c->design.Line_Tool_btn->click();
    c->design.Text_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 3u);
    const auto indexOf = [&](GraphicKind kind) {
        for (int i = 0; i < 3; ++i)
            if (view->graphics()[size_t(i)]->kind() == kind)
                return i;
        return -1;
    };
    const int shape = indexOf(GraphicKind::Shape), line = indexOf(GraphicKind::Line),
              text = indexOf(GraphicKind::Text);
    const struct {
        int object;
        const char* field;
        const char* stepper;
    } fields[] = {{shape, "shape_bor_Text", "shape_bor_Stepper"},
                  {shape, "shape_alpha_Text", "shape_alpha_Stepper"},
                  {shape, "shape_grad_Text", "shape_grad_Stepper"},
                  {shape, "shape_rotation_slidr_val", "shape_rotation_Stepper"},
                  {line, "Line_Wdt_Text", "Line_Wdt_Stepper"},
                  {line, "Line_alpha_Text", "Line_alpha_Stepper"},
                  {text, "Text_Kern_Text", "Text_Kern_Stepper"},
                  {text, "txt_rotation_slidr_val", "txt_rotation_slidr"}};
    for (const auto& row : fields) {
        select({row.object});
        auto* field = find<QLineEdit>(row.field);
        // A stepper, or the slider beside a rotation field.
        auto* stepper = find<QWidget>(row.stepper);
        const auto held = [stepper] {
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(stepper))
                return spin->text();
            return QString::number(static_cast<QSlider*>(stepper)->value());
        };
        const QString shown = field->text();
        const QString stepped = held();
        const double strokeWidth = view->graphics()[size_t(row.object)]->strokeWidth();
        double lowest = 0;
        if (auto* whole = qobject_cast<QSpinBox*>(stepper))
            lowest = whole->minimum();
        else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(stepper))
            lowest = decimal->minimum();
        else if (auto* slider = qobject_cast<QSlider*>(stepper))
            lowest = slider->minimum();
        for (const QString& bad : numberFieldBadTexts()) {
            if (bad == QLatin1String("-5") && lowest <= -5)
                continue; // an angle or a kerning may lie below zero
            SCOPED_TRACE(std::string(row.field) + " <- '" + bad.toStdString() + "'");
            const int snapshotsBefore = snapshots();
            const qsizetype told = alerts->messages().size();
            typeKeysAndTab(field, bad);
            EXPECT_EQ(field->text(), shown);
            EXPECT_EQ(held(), stepped);
            EXPECT_EQ(view->graphics()[size_t(row.object)]->strokeWidth(), strokeWidth);
            EXPECT_EQ(snapshots(), snapshotsBefore);
            ASSERT_EQ(alerts->messages().size(), told + 1);
            EXPECT_TRUE(alerts->messages().value(told).contains(QStringLiteral(" must be ")))
                << qPrintable(alerts->messages().value(told));
        }
    }
}

TEST_F(PanelWindow, ARectangleLineAndTextEditedThroughTheWindow) {
    c->design.Rect_Tool_btn->click();
    c->design.Line_Tool_btn->click();
    c->design.Text_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 3u);
    std::shared_ptr<SKTGraphic> rect, text;
    for (const auto& graphic : view->graphics()) {
        if (graphic->kind() == GraphicKind::Shape)
            rect = graphic;
        if (graphic->kind() == GraphicKind::Text)
            text = graphic;
    }
    ASSERT_TRUE(rect && text);
    // Keep the rectangle apart from the others, so that a click finds it alone.
    rect->setBounds({{150, 150}, {60, 40}});
    c->Show_RHS_Properties(nullptr);

    const QPoint inside = view->widgetRectForLabelRect({{170, 160}, {2, 2}}).center();
    QTest::mouseClick(view, Qt::LeftButton, {}, inside);
    EXPECT_EQ(find<QLabel>("properties_title")->text(), QStringLiteral("Shape Properties"));
    EXPECT_EQ(tabLabels().value(0), QStringLiteral("General"));

    const bool bordered = rect->drawingStrokeSetting();
    find<QCheckBox>("Shape_border_chk")->click();
    EXPECT_NE(rect->drawingStrokeSetting(), bordered);
    if (!rect->drawingStrokeSetting())
        find<QCheckBox>("Shape_border_chk")->click();
    find<tw::Stepper>("shape_bor_Stepper")->stepBy(3);
    const double width = find<tw::Stepper>("shape_bor_Stepper")->value();
    EXPECT_EQ(view->graphics()[size_t(view->selectionIndexes().indexes().front())]->strokeWidth(), width);
    find<QCheckBox>("Shape_fill_chk")->setChecked(false);
    find<QCheckBox>("Shape_fill_chk")->click();
    find<QRadioButton>("Shape_gradient_fill_rd")->click();
    SKTGraphic* shown = view->selectedGraphics().front().get();
    EXPECT_EQ(shown->_fill_type, QStringLiteral("G"));

    c->design.Undo_btn->click();
    const auto& restored = view->graphics();
    bool gradientLeft = false;
    for (const auto& graphic : restored)
        gradientLeft = gradientLeft || (graphic->kind() == GraphicKind::Shape && graphic->_fill_type == QLatin1String("G"));
    EXPECT_FALSE(gradientLeft);

    // The shape and the text aligned on the left by the button.
    std::vector<int> both;
    for (int i = 0; i < int(view->graphics().size()); ++i)
        if (view->graphics()[size_t(i)]->kind() != GraphicKind::Line)
            both.push_back(i);
    select(both);
    find<QPushButton>("align_left_btn")->click();
    EXPECT_EQ(view->graphics()[size_t(both[0])]->xPosition(), view->graphics()[size_t(both[1])]->xPosition());

    // Lock shows the lock tab alone and sets the buttons.
    find<QPushButton>("Lock_btn")->click();
    EXPECT_EQ(tabLabels().size(), 1);
    EXPECT_TRUE(find<QPushButton>("Unlock_btn")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("Lock_btn")->isEnabled());
    find<QPushButton>("Unlock_btn")->click();
    EXPECT_TRUE(tabLabels().contains(QStringLiteral("Layout")));

    // The X field moves the text.
    int textIndex = -1;
    for (int i = 0; i < int(view->graphics().size()); ++i)
        if (view->graphics()[size_t(i)]->kind() == GraphicKind::Text)
            textIndex = i;
    select({textIndex});
    auto* x = find<QLineEdit>("frame_main_pic_X_pos");
    x->setText(QStringLiteral("42"));
    emit x->editingFinished();
    EXPECT_EQ(view->graphics()[size_t(textIndex)]->xPosition(), 42);
}

// A number outside the layout bounds typed into a position or size field of the layout panel:
// refused with a message naming the range in the field's unit, the field back to what it showed,
// the object and the undo history as they were. A number at the edge is taken.
TEST_F(PanelWindow, ALayoutFieldRefusesANumberOutsideTheBounds) {
    c->design.Rect_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 1u);
    const auto rect = view->graphics().front();
    rect->setBounds({{30, 40}, {60, 20}});
    const QString nines(40, QLatin1Char('9'));
    const struct {
        const char* field;
        QString typed;
        int unit;
        const char* message;
    } cases[] = {
        {"frame_main_pic_X_pos", QStringLiteral("1e40"), 2, "X must be between -14400 and 14400 pt."},
        {"frame_main_pic_X_pos", nines, 2, "X must be between -14400 and 14400 pt."},
        {"frame_main_pic_Y_pos", QStringLiteral("-14400.5"), 2, "Y must be between -14400 and 14400 pt."},
        {"frame_main_pic_width", nines, 2, "Width must be between 0 and 5080 mm."},
        {"frame_main_pic_width", QStringLiteral("-1"), 1, "Width must be between 0 and 508 cm."},
        {"frame_main_pic_height", QStringLiteral("1e40"), 0, "Height must be between 0 and 200 in."},
        // Texts that read no number are refused the same way.
        {"frame_main_pic_X_pos", QStringLiteral("nan"), 2, "X must be between -14400 and 14400 pt."},
        {"frame_main_pic_Y_pos", QStringLiteral("-inf"), 2, "Y must be between -14400 and 14400 pt."},
        {"frame_main_pic_height", QStringLiteral("inf"), 1, "Height must be between 0 and 508 cm."},
        {"frame_main_pic_width", QStringLiteral("wide"), 2, "Width must be between 0 and 5080 mm."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed.left(12).toStdString());
        Measument_Unit_Is = row.unit;
        select({0});
        auto* field = find<QLineEdit>(row.field);
        const QString shown = field->text();
        const tw::Rect before = rect->bounds();
        const int snapshotsBefore = snapshots();
        const qsizetype messagesBefore = alerts->messages().size();
        field->setText(row.typed);
        emit field->editingFinished();
        ASSERT_EQ(alerts->messages().size(), messagesBefore + 1);
        EXPECT_EQ(alerts->messages().last(), QLatin1String(row.message));
        EXPECT_EQ(field->text(), shown);
        EXPECT_EQ(rect->bounds().origin.x, before.origin.x);
        EXPECT_EQ(rect->bounds().origin.y, before.origin.y);
        EXPECT_EQ(rect->bounds().size.width, before.size.width);
        EXPECT_EQ(rect->bounds().size.height, before.size.height);
        EXPECT_EQ(snapshots(), snapshotsBefore);
    }

    Measument_Unit_Is = 2;
    select({0});
    const qsizetype messagesBefore = alerts->messages().size();
    auto* x = find<QLineEdit>("frame_main_pic_X_pos");
    x->setText(QStringLiteral("-14400"));
    emit x->editingFinished();
    auto* width = find<QLineEdit>("frame_main_pic_width");
    width->setText(QStringLiteral("5080"));
    emit width->editingFinished();
    EXPECT_EQ(alerts->messages().size(), messagesBefore);
    EXPECT_EQ(rect->xPosition(), -14400);
    EXPECT_NEAR(rect->width(), 14400, 0.01);
    // Drawn at the largest zoom, far out as it is, the object still has a place on screen; and
    // a rectangle far beyond any object's gives whole pixels without overflowing.
    view->setZoomFactor(4);
    EXPECT_LE(view->widgetRectForLabelRect(rect->drawingBounds()).left(), -57600);
    const QRect far = view->widgetRectForLabelRect({{1e40, -1e40}, {1e40, 10}});
    EXPECT_GT(far.left(), 57600);
    EXPECT_LT(far.bottom(), -57600);
}

// On a desktop that writes a decimal comma the layout fields take one, and read no group
// separator: "1,000" is one there, never a thousand.
TEST_F(PanelWindow, ALayoutFieldReadsTheDesktopsDecimalComma) {
    c->design.Rect_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 1u);
    const auto rect = view->graphics().front();
    rect->setBounds({{30, 40}, {60, 20}});
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        QString typed;
        double x;
    } cases[] = {
        {QStringLiteral("12,5"), 12.5}, {QStringLiteral("1,000"), 1}, {QStringLiteral("7.25"), 7.25}};
    for (const auto& k : cases) {
        select({0});
        auto* x = find<QLineEdit>("frame_main_pic_X_pos");
        x->setText(k.typed);
        emit x->editingFinished();
        EXPECT_DOUBLE_EQ(rect->xPosition(), k.x) << k.typed.toStdString();
    }
    QLocale::setDefault(desktop);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
}

// On a desktop that writes a group separator, "1,000" is no thousand: it is refused, the object stays.
TEST_F(PanelWindow, ALayoutFieldNeverReadsAGroupSeparator) {
    c->design.Rect_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 1u);
    const auto rect = view->graphics().front();
    rect->setBounds({{30, 40}, {60, 20}});
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    select({0});
    auto* x = find<QLineEdit>("frame_main_pic_X_pos");
    x->setText(QStringLiteral("1,000"));
    emit x->editingFinished();
    QLocale::setDefault(desktop);
    EXPECT_DOUBLE_EQ(rect->xPosition(), 30);
    EXPECT_EQ(alerts->messages().size(), 1);
}

} // namespace
