// The direct-rating page (technique 1): every sample score of the attribute has a marker on a horizontal
// rating scale below the value chart; the position of an inner marker, 0 to 100, is the score's value in
// hundredths (read from the right for a cost attribute). A red wedge over the scale shows the value each
// position stands for.
#pragma once

#include "CvnTechniquePage.h"

#include <QPoint>

#include <vector>

namespace curvana {

class frmCvnDirectRating : public CvnTechniquePage {
    Q_OBJECT
public:
    explicit frmCvnDirectRating(std::shared_ptr<CvnMainData> data);

    platform::PictureBox& picRatingChart() { return *ratingChart(); }
    // Draws the rating scale of att on `pic` and places its markers.
    void DrawRatingScale(platform::Canvas& pic, int att);
    // Marker `index` dragged to the scale position `pos`.
    void MoveRatingPoint(int index, double pos);
    double ScoreRange() const { return ScoreRange_; }

protected:
    void placeMarkers(int att) override;
    void movePoint(int index, double pos) override;
    void beforeJudgedRelease() override;

private:
    double ScoreRange_ = 0;
    // Corners of the wedge in pixels, from element 1 on.
    std::vector<QPoint> wedge_;
};

} // namespace curvana
