// The lottery pages judge one inner point at a time, the current point: the middle one after every choice
// of attribute or size, an inner marker pressed with the left button otherwise (the end markers and other
// buttons do nothing). The current point's figure follows every change of the points.
#pragma once

#include <CvnTechniquePage.h>

namespace curvana {

template <class Base>
class JudgedPointPage : public Base {
public:
    using Base::Base;

    int CurPoint() const { return CurPoint_; }

    void picScorePoint_MouseDown(int index, int button, int shift, double x, double y) override
    {
        if (button != platform::LeftButton || index <= 0 || index >= this->smpSize(this->currentAttribute()) - 1)
            return;
        Base::picScorePoint_MouseDown(index, button, shift, x, y);
        CurPoint_ = index;
        showCurrent();
    }

protected:
    // Draws the current point's lottery (and what else the page shows for it).
    virtual void showCurrent() = 0;

    void makeCurrent(int i)
    {
        CurPoint_ = i;
        this->setMarkerImage(i, 2);
        showCurrent();
    }

    void cmbAttributes_Click() override
    {
        const bool ready = this->BusyState() == 0;
        Base::cmbAttributes_Click();
        if (ready && this->hasAttribute(this->currentAttribute()))
            makeCurrent(this->smpSize(this->currentAttribute()) / 2);
    }
    void cmbSmpSize_Click() override
    {
        const int att = this->currentAttribute();
        const int before = this->smpSize(att);
        Base::cmbSmpSize_Click();
        if (this->hasAttribute(att) && this->smpSize(att) != before)
            makeCurrent(this->smpSize(att) / 2);
    }
    void cmdLinear_Click() override
    {
        Base::cmdLinear_Click();
        showCurrent();
    }
    void cmdRestore_Click() override
    {
        Base::cmdRestore_Click();
        // A smaller restored size can leave the current point outside the points shown: the middle one.
        const int n = this->smpSize(this->currentAttribute());
        if (CurPoint_ <= 0 || CurPoint_ >= n - 1)
            makeCurrent(n / 2);
        else
            showCurrent();
    }
    void showPointLabels(int) override {}
    bool moveSetsFunctionType() const override { return false; }
    void beforeJudgedRelease() override
    {
        this->data().working.VFunType(this->currentAttribute()) = Variant(std::int16_t{1});
    }

    int CurPoint_ = 0;
};

} // namespace curvana
