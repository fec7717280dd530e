#include "barcodegen/PausedPreview.h"

#include "barcodegen/PreviewFrame.h"
#include "platform/ControlStandIns.h"

PausedPreview::PausedPreview(tw::ImageView* view)
    : view_(view), self_(std::make_shared<PausedPreview*>(this)) {}

PausedPreview::~PausedPreview() {
    if (timer_ != 0)
        tw::currentClock().cancelTimer(timer_);
}

namespace {

// Whether painting the picture at the preview's two pixels a point waits for the pause.
bool paintedOncePaused(const tw::Picture& picture) {
    if (!picture.isValid())
        return false;
    const tw::Size size = picture.size();
    return size.width * 2 * size.height * 2 > kPreviewPixelsPaintedAtOnce;
}

} // namespace

void PausedPreview::show(const tw::Picture& picture) {
    waiting_ = picture;
    // A rebuild empties the preview before it shows the next picture: with a large one shown or
    // waiting, the next is most likely large too, so the emptying waits with it rather than
    // blinking the preview at every key.
    const bool waits = paintedOncePaused(picture) || (!picture.isValid() && (timer_ != 0 || shownLarge_));
    if (!waits) {
        if (timer_ != 0)
            tw::currentClock().cancelTimer(timer_);
        timer_ = 0;
        paint();
        return;
    }
    if (timer_ != 0) {
        tw::currentClock().rescheduleTimer(timer_, kPreviewPauseSeconds);
        return;
    }
    const std::weak_ptr<PausedPreview*> self = self_;
    timer_ = tw::currentClock().startTimer(kPreviewPauseSeconds, [self] {
        if (const std::shared_ptr<PausedPreview*> preview = self.lock()) {
            (*preview)->timer_ = 0;
            (*preview)->paint();
        }
    });
}

bool PausedPreview::hasPicture() const {
    return timer_ != 0 ? waiting_.isValid() : !view_->image().isNull();
}

void PausedPreview::paint() {
    view_->setImage(waiting_.isValid() ? previewImage(waiting_) : QImage());
    shownLarge_ = paintedOncePaused(waiting_);
}
