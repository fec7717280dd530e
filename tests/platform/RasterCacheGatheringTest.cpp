// A window showing many pictures anew has them drawn into their caches on every core at once;
// what it shows must be what drawing them one by one shows, and nothing is drawn twice.
#include "platform/PictureRasterCache.h"

#include <QWidget>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace tw;

// Antialiased shapes, text-free, that count how often they are drawn.
Picture countedDrawing(int seed, std::shared_ptr<std::atomic<int>> drawn) {
    return Picture::fromPainting(
        [seed, drawn](QPainter& p) {
            ++*drawn;
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromHsv((seed * 47) % 360, 200, 180));
            p.drawEllipse(QRectF(1.3, 0.7, 20.5 + seed, 11.25));
            p.fillRect(QRectF(3.5, 2.25, 1.5, 9), Qt::black);
        },
        Size{24.0 + seed, 13});
}

// A two-colour bitmap, as a 2D symbol's modules.
Picture modules(int seed) {
    QImage image(9, 9, QImage::Format_ARGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            image.setPixel(x, y, ((x * 3 + y * seed) % 5) < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return Picture::fromImage(image, Size{27, 27});
}

// Draws its pictures through their caches, scaled and at fractions of a pixel, gathering what
// the caches lack first when asked to, or before the paint (drawAhead) when asked to.
class PictureWindow : public QWidget {
  public:
    PictureWindow(std::vector<Picture> pictures, bool gather)
        : pictures_(std::move(pictures)), caches_(pictures_.size()), gather_(gather) {
        resize(420, 260);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    int gathered = -1;

    // What the next paint will draw afresh, gathered on a stand-in under the paint's transform
    // and started; the paint keeps it.
    void drawAhead() {
        QImage standIn(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&standIn);
        painter.scale(kScale, kScale);
        ahead_ = std::make_unique<RasterCacheGathering>(*this);
        for (size_t i = 0; i < pictures_.size(); ++i)
            caches_[i].gather(painter, pictures_[i], targetOf(i), false, *ahead_);
        ahead_->startAll();
    }
    std::unique_ptr<RasterCacheGathering>& ahead() { return ahead_; }
    std::vector<PictureRasterCache>& caches() { return caches_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (ahead_) {
            ahead_->keepMade();
            ahead_.reset();
        }
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.scale(kScale, kScale);
        if (gather_) {
            RasterCacheGathering gathering;
            for (size_t i = 0; i < pictures_.size(); ++i)
                caches_[i].gather(painter, pictures_[i], targetOf(i), false, gathering);
            gathered = gathering.size();
            gathering.makeAll();
        }
        for (size_t i = 0; i < pictures_.size(); ++i)
            caches_[i].draw(painter, pictures_[i], targetOf(i), false);
    }

  private:
    static constexpr double kScale = 1.37;
    QRectF targetOf(size_t i) const {
        const Size size = pictures_[i].size();
        return QRectF(3.3 + 37.1 * double(i % 8), 2.6 + 41.7 * double(i / 8), size.width, size.height);
    }
    std::vector<Picture> pictures_;
    std::vector<PictureRasterCache> caches_;
    bool gather_;
    std::unique_ptr<RasterCacheGathering> ahead_;
};

std::vector<Picture> picturesCounting(const std::shared_ptr<std::atomic<int>>& drawn) {
    std::vector<Picture> pictures;
    for (int i = 0; i < 24; ++i)
        pictures.push_back(i % 3 == 2 ? modules(i) : countedDrawing(i % 7, drawn));
    return pictures;
}

TEST(RasterCacheGathering, PicturesMadeAtOnceShowAsEachDrawnInTurn) {
    auto drawnTogether = std::make_shared<std::atomic<int>>(0);
    auto drawnInTurn = std::make_shared<std::atomic<int>>(0);
    PictureWindow together(picturesCounting(drawnTogether), true);
    PictureWindow inTurn(picturesCounting(drawnInTurn), false);
    const QImage shownTogether = together.grab().toImage();
    const QImage shownInTurn = inTurn.grab().toImage();
    EXPECT_EQ(together.gathered, 24);
    EXPECT_EQ(shownTogether, shownInTurn);
    EXPECT_EQ(drawnTogether->load(), 16);

    // Shown again: every picture is laid down from its cache, nothing is gathered or drawn.
    EXPECT_EQ(together.grab().toImage(), shownTogether);
    EXPECT_EQ(together.gathered, 0);
    EXPECT_EQ(drawnTogether->load(), 16);
}

// Drawn before the paint (a design being opened), the pictures show as drawn in turn, each drawn
// once; caches gone before the drawing is kept get nothing, and their copies get nothing either.
TEST(RasterCacheGathering, PicturesDrawnAheadShowAsEachDrawnInTurn) {
    auto drawnAhead = std::make_shared<std::atomic<int>>(0);
    auto drawnInTurn = std::make_shared<std::atomic<int>>(0);
    PictureWindow ahead(picturesCounting(drawnAhead), true);
    PictureWindow inTurn(picturesCounting(drawnInTurn), false);
    ahead.drawAhead();
    const QImage shownAhead = ahead.grab().toImage();
    EXPECT_EQ(ahead.gathered, 0); // the paint drew nothing afresh
    EXPECT_EQ(shownAhead, inTurn.grab().toImage());
    EXPECT_EQ(drawnAhead->load(), 16);

    auto drawnForGone = std::make_shared<std::atomic<int>>(0);
    PictureWindow gone(picturesCounting(drawnForGone), true);
    gone.drawAhead();
    const std::vector<PictureRasterCache> copies = gone.caches();
    gone.caches() = std::vector<PictureRasterCache>(); // every cache the drawing was for goes
    gone.ahead()->keepMade();                          // and nothing is written into them
    gone.caches() = copies;
    EXPECT_EQ(gone.grab().toImage(), shownAhead);
    EXPECT_EQ(gone.gathered, 24); // the copies held nothing of what was drawn ahead
}

} // namespace
