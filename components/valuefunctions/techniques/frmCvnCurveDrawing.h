// The curve-drawing page (technique 2): every sample point of the attribute has a marker on its value
// chart, at the point's score and value; dragging an inner marker up or down changes the point's value,
// and the curve through the points follows at the release.
#pragma once

#include "CvnTechniquePage.h"

namespace curvana {

class frmCvnCurveDrawing : public CvnTechniquePage {
    Q_OBJECT
public:
    explicit frmCvnCurveDrawing(std::shared_ptr<CvnMainData> data);

    // Prepares the chart picture of att and places the markers of its points; draws nothing itself.
    void PlaceScorePoints(platform::Canvas& pic, int att);
    // Marker `index` dragged to the centre height `pos` (chart units).
    void SetScorePointValue(int index, double pos);

protected:
    void placeMarkers(int att) override;
    void movePoint(int index, double pos) override;
};

} // namespace curvana
