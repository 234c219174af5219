// A window of the value-function wizard: the settings page, a technique page or the wizard's frmVFS window.
//
// A page never calls another page. It raises its events to the CurvanaDll object that created it, which
// shows and hides pages on its requests and relays results, status texts and close requests to the host.
#pragma once

#include <mdCvnMain.h>

#include <platform/core/Events.h>
#include <platform/forms/Form.h>

#include <QString>

#include <cstdint>
#include <memory>

namespace curvana {

struct CvnPageEvents {
    virtual ~CvnPageEvents() = default;
    virtual void ExportResults(VariantArray& AttVData, VariantArray& ScoreMinimum, VariantArray& ScoreMiddle,
                               VariantArray& ScoreMaximum, std::int16_t MaxVal, Variant& VFTechniqueID,
                               VariantArray& SmpSize, VariantArray& SmpX, VariantArray& SmpY, VariantArray& VFunParA,
                               VariantArray& VFunParB, VariantArray& VFunParC, VariantArray& VFunParD,
                               VariantArray& VFunType) = 0;
    virtual void HideForm(std::int16_t frmID) = 0;
    virtual void ShowForm(std::int16_t frmID, float frmLeft, float frmTop) = 0;
    virtual void SendMasseges(const QString& Msg) = 0;
    virtual void ShowCvnVFS() = 0;
    // The technique page's own unload event (UnloadCvnMidPoint, UnloadCvnDirectRating, ...).
    virtual void UnloadPage() = 0;
    virtual void UnloadCurvana() = 0;
    // The wizard's frmVFS window's close.
    virtual void UnloadCvnVFS() = 0;
};

class CvnPage : public platform::Form {
    Q_OBJECT
public:
    // Every page of one wizard object works on that object's data.
    explicit CvnPage(std::shared_ptr<CvnMainData> data, QWidget* parent = nullptr);

    platform::EventConnection Advise(CvnPageEvents& sink) { return events_.advise(sink); }

protected:
    CvnMainData& data() { return *data_; }
    const CvnMainData& data() const { return *data_; }

    // Raises an event: raise([&](CvnPageEvents& e) { e.HideForm(8); }).
    template <class Handler>
    void raise(Handler&& handler)
    {
        events_.raise(std::forward<Handler>(handler));
    }

    // Finish, the same on every page: every attribute's function as it goes back (HandBackFunctions), the
    // values of every alternative on every attribute from those, the page hidden, the working data handed to
    // the host, then the end of the wizard.
    void finishWizard();
    // Cancel of every page: the wizard ends without results.
    void cancelWizard();
    // A technique page's window closed from its title bar ends the wizard as its Cancel does (Back is the
    // way back to the settings page).
    void closeBoxCancelsWizard(bool& cancel, platform::UnloadMode mode);
    // Help of every window of the wizard: the program's help file in the program folder, at the wizard's
    // context.
    void showWizardHelp();

private:
    std::shared_ptr<CvnMainData> data_;
    platform::EventSource<CvnPageEvents> events_;
};

} // namespace curvana
