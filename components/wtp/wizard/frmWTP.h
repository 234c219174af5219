// Willingness to pay for an MAVT or AHP result (form 1): the weight source, the monetary attribute and
// the form of the result, then each attribute's WTP as a number or an interval.
#pragma once

#include "WtpForm.h"

namespace paywick {

class frmWTP final : public WtpForm {
public:
    explicit frmWTP(std::shared_ptr<WtpMainData> data);

    platform::OptionButton* optAttW1 = nullptr;
    platform::OptionButton* optAttW2 = nullptr;
    platform::OptionButton* optWTPNums = nullptr;
    platform::OptionButton* optWTPIntvls = nullptr;
    platform::FlexGrid* gridWTPs = nullptr;

protected:
    void onLoad() override;

private:
    void cmdWTPNext_Click();
    void cmdWTPBack_Click();
    void CalWTPs();
    void CalWTPIntervals();
    // The exact, lower and upper weights of the chosen source, in attribute order.
    std::vector<double> weights(int which) const;
    // Texts by group position from values in attribute order.
    std::vector<QString> byPosition(const std::vector<QString>& byAttribute) const;
};

} // namespace paywick
