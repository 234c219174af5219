// The variable probability page (technique 6): for the point in hand its score stands as a sure outcome
// against a lottery between the range's best score (probability p) and its worst (1 - p); the user sets p
// on the slider until both are worth the same, and p becomes the point's value. The inner points' scores
// can be dragged as well.
#pragma once

#include "JudgedPointPage.h"
#include "ScoreScalePage.h"

namespace platform {
class Slider;
}

namespace curvana {

class frmCvnVarP : public JudgedPointPage<ScoreScalePage> {
    Q_OBJECT
public:
    explicit frmCvnVarP(std::shared_ptr<CvnMainData> data);

    platform::Slider& sldProbability() { return *sldProbability_; }
    float ProbStep() const { return ProbStep_; }
    // Sets the slider up for point i: its range between the neighbours' values and its position.
    void SetProbabilityRange(int i);

protected:
    void movePoint(int index, double pos) override;
    // The figure and the slider of the current point.
    void showCurrent() override;

private:
    float probability() const;
    void sldProbability_MouseDown(int button);
    void sldProbability_Scroll();
    void sldProbability_MouseUp(int button);
    // p stored for the current point, with the chart, the stamp, the list and the risk attitude.
    void storeProbability();

    platform::Slider* sldProbability_;
    int PrevPoint_ = 0;
    int NextPoint_ = 0;
    float ProbStep_ = 0;
    int SliderStartValue_ = 0;
    // A left-button press on the slider is under way: its changes are stored at the release.
    bool sliderPressed_ = false;
    // The page itself is placing the thumb: the slider's Change is not the user's.
    bool placingSlider_ = false;
};

} // namespace curvana
