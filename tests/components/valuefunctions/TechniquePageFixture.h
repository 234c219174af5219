// A technique page opened on a document as the settings page leaves it, with a sink for its events, and
// the decision of the new user's runs.
#pragma once

#include "CvnFixture.h"
#include "MarkerDrag.h"
#include "PageFixture.h"

#include <CvnTechniquePage.h>

#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

#include <gtest/gtest.h>

#include <functional>

namespace curvana::test {

inline const QColor Lit(192, 255, 255);
inline const QColor Unlit(64, 64, 64);
inline const QString Mark = QStringLiteral(" \u00A4 ");

// Price (cost), Quality and Speed (benefit), five linear points each, as the value table's build leaves
// them.
inline std::shared_ptr<CvnMainData> threeAttributes(int maxVal = 100)
{
    return document({{QStringLiteral("Price"), "1", 10, 25, 40, {10, 25, 40}},
                     {QStringLiteral("Quality"), "0", 10, 25, 40, {10, 20, 40}},
                     {QStringLiteral("Speed"), "0", 1, 2, 3, {1, 2, 3}}},
                    maxVal);
}

// Attribute att received as P1: (0, 20, 50, 70, 100; 0, 0.5, 0.6, 0.9, 1), type 1, built by curve drawing.
inline void receiveP1(CvnMainData& d, int att)
{
    ReceivedVFunData& r = d.received;
    const double x[5] = {0, 20, 50, 70, 100};
    const double y[5] = {0, 0.5, 0.6, 0.9, 1};
    r.ScoreMinimum(att) = Variant(0.0);
    r.ScoreMaximum(att) = Variant(100.0);
    r.VFunType(att) = integer(1);
    r.VFTechniqueID(att) = integer(2);
    for (int k = 0; k < 5; ++k) {
        r.SmpX(att, k) = Variant(x[k]);
        r.SmpY(att, k) = Variant(y[k]);
    }
    d.working.SmpX = r.SmpX;
    d.working.SmpY = r.SmpY;
    d.working.techniques() = r.VFTechniqueID;
}

template <class P>
struct Open {
    Open(std::shared_ptr<CvnMainData> d, int technique, int current = 0, std::function<void(CvnMainData&)> before = {})
        : data(std::move(d))
    {
        leaveRangesStep(*data);
        data->run.SelTechnique = static_cast<std::int16_t>(technique);
        data->run.CurAttID = static_cast<std::int16_t>(current);
        if (before)
            before(*data);
        page = std::make_unique<P>(data);
        connection = page->Advise(sink);
        page->load();
    }
    const WorkingVFunData& w() const { return data->working; }
    double y(int att, int k) const { return CDbl(w().SmpY(att, k)); }
    MarkerBox box(int i) const { return page->marker(i); }
    double centreX(int i) const { return box(i).left + box(i).width / 2; }
    double centreY(int i) const { return box(i).top - box(i).height / 2; }
    // The label marked lit (-1 when none, -2 when several).
    int marked()
    {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            const QColor c = page->lblRiskAttitude(i).palette().color(QPalette::WindowText);
            if (c == Lit)
                shown = shown == -1 ? i : -2;
            else
                EXPECT_EQ(c, Unlit) << i;
        }
        return shown;
    }
    int technique(int att) const { return platform::CInt(w().techniques()(att)); }
    void select(int att) { page->cmbAttributes().setListIndex(att); }

    // A real drag with the mouse (none: pressed and released in place).
    void drag(int index, int dx, int dy)
    {
        page->show();
        dragMarker(page->picScorePoint(index), dx, dy);
    }

    std::shared_ptr<CvnMainData> data;
    RecordingSink sink;
    std::unique_ptr<P> page;
    platform::EventConnection connection;
};


} // namespace curvana::test
