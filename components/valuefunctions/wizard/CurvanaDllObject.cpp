/*
 * Runs the value-function wizard for the host. The host hands over the decision data with
 * TransferData, then the functions with TransferVFunData, and ShowCurvana stays in a loop of modal
 * displays until the run ends. Windows are made on demand by create, held in references_ and
 * connected to the Relay of their reference, which turns a page's events into actions on other
 * windows or passes them to the host. Ending takes two steps: a relay marks the end and tells the
 * host, and the unload methods release the windows.
 */
#include "CurvanaDllObject.h"

#include <platform/core/Conversions.h>

namespace curvana {

namespace {

// The specification window's reference lies one above SettingsPage and is refused here, so
// HideForm and ShowForm cannot reach it by number.
bool isPage(int frmID) { return frmID >= 0 && frmID <= SettingsPage; }

// A copy of a per-attribute array with exactly the attributes 0 .. n - 1 (what the host passed beyond
// them is not kept; what it did not pass is Empty).
VariantArray perAttribute(const VariantArray& source, int n)
{
    VariantArray copy(0, n - 1);
    for (int j = 0; j < n; ++j)
        if (source.dims() == 1 && source.contains(j))
            copy(j) = source(j);
    return copy;
}

// The two-dimensional counterpart of perAttribute: rows are attributes 0 to n - 1, columns sample
// points 0 to MaxSmpIndex. The bounds do not depend on the array passed: an element it lacks stays
// Empty, as does the whole copy when it does not have two dimensions.
VariantArray perSamplePoint(const VariantArray& source, int n)
{
    VariantArray copy(0, n - 1, 0, MaxSmpIndex);
    for (int j = 0; j < n; ++j)
        for (int k = 0; k <= MaxSmpIndex; ++k)
            if (source.dims() == 2 && source.contains(j, k))
                copy(j, k) = source(j, k);
    return copy;
}

} // namespace

CurvanaDllObject::CurvanaDllObject(PageTable pages) : pages_(std::move(pages))
{
    for (int r = 0; r <= SpecificationWindow; ++r)
        relays_[r].bind(*this, r);
}

CurvanaDllObject::~CurvanaDllObject() = default;

// The reference must lie in 0 to SpecificationWindow, as it indexes the arrays unchecked.
// Reference 9 has its own factory because pages ends at the settings page, 8.
bool CurvanaDllObject::create(int reference)
{
    const PageFactory& factory = reference == SpecificationWindow ? pages_.specification : pages_.pages[reference];
    return factory && references_.hold(reference, factory(data_), relays_[reference]);
}

// The settings page wins when several pages are visible, then the lowest number; the specification
// window is not considered.
CvnPage* CurvanaDllObject::visiblePage() const
{
    if (CvnPage* settings = window(SettingsPage); settings && settings->isVisible())
        return settings;
    for (int r = 0; r < SettingsPage; ++r)
        if (CvnPage* page = window(r); page && page->isVisible())
            return page;
    return nullptr;
}

void CurvanaDllObject::ShowCurvana()
{
    const auto self = keepAlive();
    // With the settings page still held, the call shows it modeless and returns at once, without a
    // new load or a second loop.
    if (CvnPage* settings = window(SettingsPage)) {
        settings->showModeless();
        return;
    }
    // A request left from an earlier run would end the loop below as soon as no page is visible.
    endRequested_ = false;
    if (!create(SettingsPage))
        return;
    // Loading can raise events to the host, whose handlers may release the page; the QPointer then
    // turns null and the check below ends the call.
    const QPointer<CvnPage> settings = window(SettingsPage);
    settings->load();
    if (!settings || !settings->isLoaded())
        return;
    settings->center();
    settings->showModal();
    // The run stays inside this call until a page asks to end the wizard. A technique page's Back shows
    // the settings page again without a modal display, so the display that started here may end while a
    // page is still open: that page is shown modally again. When every page is hidden without such a
    // request (the chosen page could not be made), the run goes on at the settings page instead of
    // leaving a hidden wizard that the host still holds.
    for (;;) {
        if (CvnPage* open = visiblePage()) {
            open->showModal();
            continue;
        }
        CvnPage* hidden = window(SettingsPage);
        // Reached with no page visible: the run ends on a request, or when UnloadCurvana has
        // released the settings page.
        if (endRequested_ || !hidden)
            break;
        hidden->showModal();
    }
}

// Must come before TransferVFunData, which sizes its copies by the AttNum stored here.
void CurvanaDllObject::TransferData(const Variant& OrvexDir, std::int16_t SelMCDAMethod, std::int16_t AltNum,
                                    std::int16_t AttNum, const VariantArray& AltPScore, const VariantArray& AttVData,
                                    const VariantArray& AttName, const VariantArray& AttDefinition,
                                    const VariantArray& AttProperty)
{
    DecisionData& d = data_->decision;
    d.OrvexDir = platform::CStr(OrvexDir);
    d.SelMCDAMethod = SelMCDAMethod;
    d.AltNum = AltNum;
    d.AttNum = AttNum;
    d.AltPScore = AltPScore;
    d.AttVData = AttVData;
    d.AttName = AttName;
    d.AttDefinition = AttDefinition;
    d.AttProperty = AttProperty;
}

void CurvanaDllObject::TransferVFunData(const VariantArray& ScoreMinimum, const VariantArray& ScoreMiddle,
                                        const VariantArray& ScoreMaximum, std::int16_t MaxVal,
                                        const VariantArray& VFTechniqueID, const VariantArray& SmpSize,
                                        const VariantArray& SmpX, const VariantArray& SmpY,
                                        const VariantArray& VFunParA, const VariantArray& VFunParB,
                                        const VariantArray& VFunParC, const VariantArray& VFunParD,
                                        const VariantArray& VFunType)
{
    // A negative count is taken as 0, so the copy loops do not run.
    const int n = std::max<int>(data_->decision.AttNum, 0);
    ReceivedVFunData& in = data_->received;
    in.ScoreMinimum = perAttribute(ScoreMinimum, n);
    in.ScoreMiddle = perAttribute(ScoreMiddle, n);
    in.ScoreMaximum = perAttribute(ScoreMaximum, n);
    in.MaxVal = MaxVal;
    in.VFTechniqueID = perAttribute(VFTechniqueID, n);
    in.SmpSize = perAttribute(SmpSize, n);
    in.SmpX = perSamplePoint(SmpX, n);
    in.SmpY = perSamplePoint(SmpY, n);
    in.VFunParA = perAttribute(VFunParA, n);
    in.VFunParB = perAttribute(VFunParB, n);
    in.VFunParC = perAttribute(VFunParC, n);
    in.VFunParD = perAttribute(VFunParD, n);
    in.VFunType = perAttribute(VFunType, n);
    TakeReceivedFunctions(*data_);
}

void CurvanaDllObject::HideForm(std::int16_t frmID)
{
    const auto self = keepAlive();
    if (CvnPage* page = isPage(frmID) ? window(frmID) : nullptr)
        page->hide();
}

// The position applies only to a page that already exists, which is shown modeless; the loop in
// ShowCurvana can make it modal again later. A newly created page is shown modally, so the call
// returns only when that display ends. Numbers outside 0 to 8 are ignored.
void CurvanaDllObject::ShowForm(std::int16_t frmID, float frmLeft, float frmTop)
{
    const auto self = keepAlive();
    if (!isPage(frmID))
        return;
    if (CvnPage* page = window(frmID)) {
        page->moveForm(frmLeft, frmTop);
        page->showModeless();
        return;
    }
    // A new page centres itself when it loads.
    if (create(frmID))
        if (const QPointer<CvnPage> page = window(frmID))
            page->showModal();
}

// The window is made, loaded and centred on first use; later calls show the one still held. It is
// looked up again before the display because loading may have released it.
void CurvanaDllObject::showSpecification()
{
    const auto self = keepAlive();
    if (!window(SpecificationWindow)) {
        if (!create(SpecificationWindow))
            return;
        const QPointer<CvnPage> created = window(SpecificationWindow);
        created->load();
        if (created)
            created->center();
    }
    if (const QPointer<CvnPage> specification = window(SpecificationWindow))
        specification->showModal();
}

// Releases the settings page and the eight technique pages, but not the specification window,
// which has its own UnloadCvnVFS. With the settings page gone, the loop in ShowCurvana ends once
// no page is visible, even without endRequested_.
void CurvanaDllObject::UnloadCurvana()
{
    const auto self = keepAlive();
    for (int r : {int(SettingsPage), int(DirectRating), int(MidPoint), int(CurveDrawing), int(CategoryIdentification),
                  int(DifferenceStandardSequence), int(Bisection), int(VariableProbability), int(VariableCertainty)})
        references_.release(r);
}

void CurvanaDllObject::UnloadCvnVFS()
{
    const auto self = keepAlive();
    references_.release(SpecificationWindow);
}

// ---- relays ----

void CurvanaDllObject::Relay::ExportResults(VariantArray& AttVData, VariantArray& ScoreMinimum,
                                            VariantArray& ScoreMiddle, VariantArray& ScoreMaximum,
                                            std::int16_t MaxVal, Variant& VFTechniqueID, VariantArray& SmpSize,
                                            VariantArray& SmpX, VariantArray& SmpY, VariantArray& VFunParA,
                                            VariantArray& VFunParB, VariantArray& VFunParC, VariantArray& VFunParD,
                                            VariantArray& VFunType)
{
    const auto self = owner_->keepAlive();
    owner_->events_.raise([&](CurvanaDllEvents& e) {
        e.ExportResults(AttVData, ScoreMinimum, ScoreMiddle, ScoreMaximum, MaxVal, VFTechniqueID, SmpSize, SmpX, SmpY,
                        VFunParA, VFunParB, VFunParC, VFunParD, VFunType);
    });
}

void CurvanaDllObject::Relay::HideForm(std::int16_t frmID) { owner_->HideForm(frmID); }

void CurvanaDllObject::Relay::ShowForm(std::int16_t frmID, float frmLeft, float frmTop)
{
    owner_->ShowForm(frmID, frmLeft, frmTop);
}

void CurvanaDllObject::Relay::SendMasseges(const QString& Msg)
{
    const auto self = owner_->keepAlive();
    owner_->events_.raise([&](CurvanaDllEvents& e) { e.SendMasseges(Msg); });
}

void CurvanaDllObject::Relay::ShowCvnVFS() { owner_->showSpecification(); }

void CurvanaDllObject::Relay::UnloadPage()
{
    const auto self = owner_->keepAlive();
    owner_->references_.release(reference_);
}

// Both steps before the event matter to the loop in ShowCurvana: a page left visible would be
// shown again, and a hidden one without the flag would bring the settings page back. Nothing is
// released here; the windows stay held until the object's own UnloadCurvana is called.
void CurvanaDllObject::Relay::UnloadCurvana()
{
    const auto self = owner_->keepAlive();
    owner_->endRequested_ = true;
    if (CvnPage* raising = owner_->window(reference_))
        raising->hide();
    owner_->events_.raise([](CurvanaDllEvents& e) { e.UnloadCurvana(); });
}

// Only tells the host; the window is released when the object's UnloadCvnVFS is called.
void CurvanaDllObject::Relay::UnloadCvnVFS()
{
    const auto self = owner_->keepAlive();
    owner_->events_.raise([](CurvanaDllEvents& e) { e.UnloadCvnVFS(); });
}

} // namespace curvana
