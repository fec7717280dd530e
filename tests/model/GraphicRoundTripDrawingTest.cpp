// Each kind, archived and read back or copied, draws the same pixels as the original: the
// variants of the samples' check that a blank object given the stored settings draws the same.
#include "ArchiveTestSupport.h"

using namespace archive_test;

namespace {

struct RoundTripDrawingTest : ::testing::Test {
    ScopedObjectsWindow window;
    // Must be declared before photo: members are initialised in order, and writing the photo needs
    // the folder. The folder also has to last as long as the fixture, because samples load the
    // picture from it by path.
    QTemporaryDir folder;
    QString photo = writePicture(folder, QStringLiteral("photo.png"), samplePhoto());

    // The object samples, with a line and a shape as well.
    std::vector<ObjectSample> samples() const {
        // Five samples come from the shared list. The two added below make seven, and both tests
        // loop over all of them.
        std::vector<ObjectSample> all = objectSamples(photo);
        all.push_back({"line",
                       [] {
                           // Runs from right to left with a dash code, a cap style and a partial
                           // opacity, so that a setting lost on the way, or swapped ends, changes
                           // the pixels.
                           auto line = std::make_unique<SKTLine>();
                           line->setBeginPoint(tw::Point{200, 15});
                           line->setEndPoint(tw::Point{20, 95});
                           line->setStrokeWidth(6);
                           line->setStrokeColor(tw::Color::rgb(0.7, 0.2, 0.1));
                           line->_stroke_border_type = QStringLiteral("DD");
                           line->_line_cap_style = 1;
                           line->alpha_val_stroke = 0.6f;
                           return std::unique_ptr<SKTGraphic>(std::move(line));
                       },
                       [] { return std::make_unique<SKTLine>(SKTGraphicZeroValues{}); }});
        all.push_back({"shape",
                       [] {
                           // Combines a gradient at an angle, a dashed border and a rotation, none
                           // of which the plain property dictionary carries.
                           auto shape = std::make_unique<Shape_Control>();
                           shape->Set_Shape_Type(QStringLiteral("S"));
                           shape->setBounds(tw::Rect(40, 10, 140, 90));
                           shape->_fill_type = QStringLiteral("G");
                           shape->_fill_Grad_clr1 = tw::Color::rgb(1, 0.8, 0.2);
                           shape->_fill_Grad_clr2 = tw::Color::rgb(0.2, 0.4, 1);
                           shape->_fill_grad_angle = 60;
                           shape->setStrokeWidth(3);
                           shape->_stroke_border_type = QStringLiteral("DA");
                           shape->text_rotation = 20;
                           return std::unique_ptr<SKTGraphic>(std::move(shape));
                       },
                       [] { return std::make_unique<Shape_Control>(SKTGraphicZeroValues{}); }});
        return all;
    }
};

QImage renderAt(SKTGraphic& graphic) {
    // 220 x 110 points at scale 2 give 440 x 220 pixels. Original and counterpart use the same
    // size, as images of different sizes never compare equal.
    const double scale = 2;
    return tw::test::renderProbe(
        int(220 * scale), int(110 * scale), true,
        [&](tw::DrawingContext& context) { graphic.drawContentsInView(context, false); }, scale);
}

} // namespace

TEST_F(RoundTripDrawingTest, EachKindDrawsTheSameAfterAnArchiveRoundTrip) {
    for (const ObjectSample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        const auto original = sample.make();
        // The archive is taken before the original is first drawn, so it cannot depend on anything
        // that drawing might set up.
        const auto restored = SKTGraphic::graphicWithArchivedData(original->archivedData());
        // Stops the test here, because the pointer is dereferenced below.
        ASSERT_TRUE(restored);
        const QImage expected = renderAt(*original);
        // Two blank images would also be equal, so the expected one must first contain something
        // other than white.
        EXPECT_LT(countNear(expected, Qt::white, 0), expected.width() * expected.height()); // it drew
        EXPECT_EQ(renderAt(*restored), expected);
    }
}

TEST_F(RoundTripDrawingTest, EachKindDrawsTheSameAsItsCopy) {
    for (const ObjectSample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        const auto original = sample.make();
        // Copied before either object is drawn. The original stays alive meanwhile, so both are
        // rendered from the same starting state.
        const auto copy = original->copyWithZone();
        EXPECT_EQ(renderAt(*copy), renderAt(*original));
    }
}
