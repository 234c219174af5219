// What a drawing changes on a picture and hands back at its end. SavedScale keeps the coordinate system
// (its mode, or the user scale's values); SavedCanvas keeps that and the fill style and colour and the
// fore colour, and with `withPen` also the line style and width. Read when made, written back when
// destroyed.
#pragma once

#include <platform/drawing/Canvas.h>

namespace common {

class SavedScale {
public:
    explicit SavedScale(platform::Canvas& pic)
        : pic_(pic), mode_(pic.scaleMode()), left_(pic.scaleLeft()), top_(pic.scaleTop()), width_(pic.scaleWidth()),
          height_(pic.scaleHeight())
    {
    }
    ~SavedScale()
    {
        pic_.setScaleMode(mode_);
        // Each value set on its own: a sum of left and width would not always give the width back.
        if (mode_ == platform::ScaleMode::User) {
            pic_.setScaleLeft(left_);
            pic_.setScaleTop(top_);
            pic_.setScaleWidth(width_);
            pic_.setScaleHeight(height_);
        }
    }
    SavedScale(const SavedScale&) = delete;
    SavedScale& operator=(const SavedScale&) = delete;

private:
    platform::Canvas& pic_;
    platform::ScaleMode mode_;
    double left_, top_, width_, height_;
};

class SavedCanvas {
public:
    explicit SavedCanvas(platform::Canvas& pic, bool withPen = false)
        : pic_(pic), fillStyle_(pic.fillStyle()), fill_(pic.fillColor()), fore_(pic.foreColor()), withPen_(withPen),
          style_(pic.drawStyle()), penWidth_(pic.drawWidth()), scale_(pic)
    {
    }
    ~SavedCanvas()
    {
        pic_.setFillStyle(fillStyle_);
        pic_.setFillColor(fill_);
        pic_.setForeColor(fore_);
        if (withPen_) {
            pic_.setDrawStyle(style_);
            pic_.setDrawWidth(penWidth_);
        }
    }
    SavedCanvas(const SavedCanvas&) = delete;
    SavedCanvas& operator=(const SavedCanvas&) = delete;

    platform::OleColor foreColor() const { return fore_; }

private:
    platform::Canvas& pic_;
    platform::FillStyle fillStyle_;
    platform::OleColor fill_, fore_;
    bool withPen_;
    platform::DrawStyle style_;
    int penWidth_;
    SavedScale scale_;
};

} // namespace common
