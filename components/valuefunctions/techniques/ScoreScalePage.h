// The pages that judge scores: a horizontal score track on the rating picture below the value chart, one
// marker per sample point at the point's score, and above the track the page's own drawing (the judged
// sequence, or the lottery figure). Dragging an inner marker sideways changes the point's score, never
// its value.
#pragma once

#include "CvnTechniquePage.h"

namespace curvana {

class ScoreScalePage : public CvnTechniquePage {
    Q_OBJECT
public:
    platform::PictureBox& picRatingChart() { return *ratingChart(); }
    platform::Label& lblScoreDiff() { return lblCurValue(); }
    double ScoreRange() const { return ScoreRange_; }

    // Draws the score scale of att on `pic`, places its markers, then the page's own drawing.
    void DrawScoreScale(platform::Canvas& pic, int att);
    // Marker `index` dragged to chart x `pos`; a position beyond a neighbour's limit is dropped (false).
    bool MoveScorePoint(int index, double pos);
    // The score of point `index` and its steps to the neighbouring points.
    void ShowScoreDifferences(int index);

protected:
    // The page shows "Score differences:" where the value-judging pages show the current value.
    ScoreScalePage(std::shared_ptr<CvnMainData> data, Design design);

public:
    // The page's drawing above the track, from the markers' current positions (none by default).
    virtual void DrawSequence(platform::Canvas&) {}

protected:
    // Whether an accepted move makes the function non-linear at once (else the page does it at the release).
    virtual bool moveSetsFunctionType() const { return true; }

    void placeMarkers(int att) override;
    void movePoint(int index, double pos) override;
    void showPointLabels(int index) override { ShowScoreDifferences(index); }

private:
    double ScoreRange_ = 0;
};

} // namespace curvana
