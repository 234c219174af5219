// A DEA page view that records what the page's computation shows.
#pragma once

#include <DeaPageView.h>

#include <map>
#include <tuple>
#include <vector>

namespace prilvane::testing {

// Stands in for the DEA page's window and stores what the computation sends it, so that tests can
// read it back afterwards. Cells and labels keep the latest text, while messages, progress and
// overview counts keep the whole sequence.
class RecordingDeaView final : public DeaPageView {
public:
    void SendMasseges(const QString& Msg) override { messages.push_back(Msg); }
    void BeginBusy() override
    {
        ++busyBegun;
        // Depth returns to 0 when begins and ends balance, and the totals show how many there
        // were.
        ++busyDepth;
    }
    void EndBusy() override
    {
        ++busyEnded;
        --busyDepth;
    }
    void SetCellText(DeaGrid grid, int row, int col, const QString& text) override { cells[{grid, row, col}] = text; }
    void SetLabelCaption(DeaLabel label, const QString& caption) override { labels[label] = caption; }
    void RunProgress(DeaRunMode Mode, int evaluated) override { progress.emplace_back(Mode, evaluated); }
    void DrawEffOverview(const EffChart& chart, int pairsDone) override
    {
        // The last chart replaces the one before, but each drawing adds its pair count.
        overview = chart;
        overviewPairsDone.push_back(pairsDone);
    }

    QString cell(DeaGrid grid, int row, int col) const
    {
        const auto it = cells.find({grid, row, col});
        // The marker tells a cell never written from one set to empty text.
        return it == cells.end() ? QStringLiteral("<unset>") : it->second;
    }
    QString label(DeaLabel l) const
    {
        const auto it = labels.find(l);
        return it == labels.end() ? QStringLiteral("<unset>") : it->second;
    }
    void clear()
    {
        // The last chart and the busy counters survive clearing.
        messages.clear();
        cells.clear();
        labels.clear();
        progress.clear();
        overviewPairsDone.clear();
    }

    std::vector<QString> messages;
    std::map<std::tuple<DeaGrid, int, int>, QString> cells;
    std::map<DeaLabel, QString> labels;
    std::vector<std::pair<DeaRunMode, int>> progress;
    EffChart overview;
    std::vector<int> overviewPairsDone;
    int busyBegun = 0;
    int busyEnded = 0;
    int busyDepth = 0;
};

} // namespace prilvane::testing
