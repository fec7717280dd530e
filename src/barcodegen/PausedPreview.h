#pragma once
// A preview image view that is given a new picture at every keystroke. The picture itself (a
// recording, which every output reads) is made at once and is always the latest; painting it at
// the preview's two pixels a point is what costs, seconds for bars a few metres high. So a
// picture of up to a large screenful is painted at once, and a larger one once the changes pause
// (the program's clock for short timers), the keystrokes before that costing only its recording.
#include "platform/Clock.h"
#include "platform/Picture.h"

#include <memory>

namespace tw {
class ImageView;
}

// The most pixels a preview is painted with at every change: a tenth of a second's painting.
constexpr double kPreviewPixelsPaintedAtOnce = 1000.0 * 1000.0;
// How long the changes pause before a larger preview is painted.
constexpr double kPreviewPauseSeconds = 0.3;

class PausedPreview {
  public:
    explicit PausedPreview(tw::ImageView* view);
    ~PausedPreview();
    PausedPreview(const PausedPreview&) = delete;
    PausedPreview& operator=(const PausedPreview&) = delete;

    // Shows `picture` in the view, at once or once the changes pause; an invalid picture empties
    // the view, at once unless a large picture is shown or waits.
    void show(const tw::Picture& picture);
    // Whether the view shows a picture or one waits to be painted.
    bool hasPicture() const;

  private:
    void paint();

    tw::ImageView* view_;
    tw::Picture waiting_;
    tw::TimerHandle timer_ = 0;
    // Whether the view shows a picture that was painted once the changes paused.
    bool shownLarge_ = false;
    // Lets a timer that fires after this preview has gone find it gone.
    std::shared_ptr<PausedPreview*> self_;
};
