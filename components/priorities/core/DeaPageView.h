// What the DEA priority page's computation shows, and where: every status text, cell, label, busy stretch
// and progress step leaves DeaPageCore through this interface. The page window implements it (the
// busy stretch as the hourglass pointer); tests record it.
#pragma once

#include <QString>

#include <vector>

namespace prilvane {

// The page's result grids; alternative i has row i + 2 in each.
enum class DeaGrid {
    gridPriInfo,        // results tab: original results and rank
    gridNewAltVPRsPri,  // region editor: original and new results
    gridNewAltRobstPri, // robustness page: original results and robustness figures
    gridWeightsB,       // implied weights of the benefit attributes
    gridWeightsC,       // implied weights of the cost attributes
};

// The kind of an evaluation run (Mode): the full evaluation from Next and Evaluate again, or the
// re-evaluation after a region was narrowed, whose results go beside the original ones.
enum class DeaRunMode { Evaluation = 0, NarrowedRegions = 2 };

// The robustness page's figures.
enum class DeaLabel { lblEVP, lblValEffTimes, lblLVES, lblAVES, lblHVES };

// The data of one vertical bar chart of one series: item j (1-based on the chart) is element j - 1.
struct EffChart {
    QString Caption;
    std::vector<QString> ItemNames;
    std::vector<double> Data;
    QString SeriesName;
};

class DeaPageView {
public:
    virtual ~DeaPageView() = default;

    // A status text for the host's status bar.
    virtual void SendMasseges(const QString& Msg) = 0;

    // A busy stretch (the hourglass); every BeginBusy is followed by one EndBusy, on every path.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;

    virtual void SetCellText(DeaGrid grid, int row, int col, const QString& text) = 0;
    virtual void SetLabelCaption(DeaLabel label, const QString& caption) = 0;

    // An evaluation run has solved `evaluated` alternatives. Repaint the progress chart now.
    virtual void RunProgress(DeaRunMode Mode, int evaluated) = 0;

    // The overview of the robustness test's pair scores (pairs not yet solved count 0): after every pair
    // under variable returns to scale, once at the end under constant returns.
    virtual void DrawEffOverview(const EffChart& overview, int pairsDone) = 0;
};

// Holds a busy stretch of the view for as long as it lives.
class DeaBusyScope {
public:
    explicit DeaBusyScope(DeaPageView& view) : view_(view) { view_.BeginBusy(); }
    ~DeaBusyScope() { view_.EndBusy(); }
    DeaBusyScope(const DeaBusyScope&) = delete;
    DeaBusyScope& operator=(const DeaBusyScope&) = delete;

private:
    DeaPageView& view_;
};

} // namespace prilvane
