// The drawing settings a procedure of the window hands back as it found them: the scale (mode, or the
// user scale's values), fill colour, fill style and fore colour, read when made and written back when
// destroyed.
#pragma once

#include <platform/drawing/Canvas.h>

namespace tolvane_ahp {

class SavedDrawingState {
public:
    explicit SavedDrawingState(platform::Canvas& c)
        : canvas_(c), mode_(c.scaleMode()), left_(c.scaleLeft()), top_(c.scaleTop()), width_(c.scaleWidth()),
          height_(c.scaleHeight()), fillColor_(c.fillColor()), fillStyle_(c.fillStyle()), foreColor_(c.foreColor())
    {
    }
    ~SavedDrawingState()
    {
        if (mode_ == platform::ScaleMode::User)
            canvas_.scale(left_, top_, left_ + width_, top_ + height_);
        else
            canvas_.setScaleMode(mode_);
        canvas_.setFillColor(fillColor_);
        canvas_.setFillStyle(fillStyle_);
        canvas_.setForeColor(foreColor_);
    }
    SavedDrawingState(const SavedDrawingState&) = delete;
    SavedDrawingState& operator=(const SavedDrawingState&) = delete;

    platform::OleColor foreColor() const { return foreColor_; }

private:
    platform::Canvas& canvas_;
    platform::ScaleMode mode_;
    double left_, top_, width_, height_;
    platform::OleColor fillColor_;
    platform::FillStyle fillStyle_;
    platform::OleColor foreColor_;
};

} // namespace tolvane_ahp
