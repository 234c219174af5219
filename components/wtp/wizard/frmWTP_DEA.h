// Willingness to pay for a DEA result (form 2): a cost attribute as the money, then one alternative's DEA
// weights or the intervals from the weight bounds, each attribute's WTP in group order.
#pragma once

#include "WtpForm.h"

namespace platform {
class ComboBox;
}

namespace paywick {

class frmWTP_DEA final : public WtpForm {
public:
    explicit frmWTP_DEA(std::shared_ptr<WtpMainData> data);

    platform::OptionButton* optAttW1 = nullptr;
    platform::OptionButton* optAttW2 = nullptr;
    platform::OptionButton* optWTPtoAlt = nullptr;
    platform::OptionButton* optWTPIntvls = nullptr;
    platform::ComboBox* cmbAltList = nullptr;
    platform::FlexGrid* gridBWeights = nullptr;
    platform::FlexGrid* gridCWeights = nullptr;
    platform::FlexGrid* gridWTPs = nullptr;
    platform::FlexGrid* gridWTPIntvls = nullptr;

    // Whether the decision holds what this form needs: a cost attribute, an alternative and the DEA
    // weights of every alternative.
    static bool CanAnalyse(const WtpMainData& data);

protected:
    void onLoad() override;

private:
    void cmdWTPNext_Click();
    void cmdWTPBack_Click();
    void cmbAltList_Click();
    void FillAltList();
    void FillWeightGrids(int Group, platform::FlexGrid& Grid);
    void CalDEAWTPs();
    void CalDEAWTPIntervals();
    std::vector<int> attributesByPosition() const;
    double alternativeWeight(int alternative, int position) const;
    // The alternative's DEA weights in group order.
    std::vector<double> alternativeWeights(int alternative) const;
    // Whether WTPs of the weights (group order, pm the monetary position) are refused as near zero.
    bool weightsRefused(const std::vector<double>& weights, int pm) const;
    // The lower (0) or upper (1) weights of the chosen source in group order.
    std::vector<double> boundWeights(int k) const;
    std::vector<std::optional<double>> wtpsOf(std::vector<double> w);

    int SelAlt = 0;
    std::vector<double> GroupWeights;
};

} // namespace paywick
