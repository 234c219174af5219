// "Linear program settings": the iteration limit and the zero approximation of every linear program a
// DEA evaluation solves. It edits the settings it is given (the document's, kept alive by the pointer);
// Reset All stores the defaults at once, OK stores what is typed when both values are usable, and OK
// and Cancel raise UnloadSimploSettings for the object that made it to hide and release it.
#pragma once

#include "WizardDialogs.h"

#include <decision/DecisionRecords.h>

#include <QStringList>

#include <array>
#include <memory>

namespace platform {
class ComboBox;
class CommandButton;
class Label;
class TextBox;
} // namespace platform

namespace common {

// The nine zero approximations offered, 1E-9 down to 1E-17.
extern const QStringList ZeroApproxPresets;
inline constexpr Integer DefaultIterationTimes = 100;
inline constexpr double DefaultZeroApproxVal = 1E-12;

class dlgSimploSettings : public SimploSettingsDialog {
public:
    explicit dlgSimploSettings(std::shared_ptr<SolverSettings> settings, QWidget* parent = nullptr);

    std::array<platform::Label*, 2> lblSimploSettings;
    platform::TextBox* txtIterations;
    platform::ComboBox* cmbZeroApprox;
    platform::CommandButton* cmdOK;
    platform::CommandButton* cmdResetAll;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdHelp;

    void cmdOK_Click();
    void cmdResetAll_Click();
    void cmdCancel_Click();

protected:
    void onLoad() override; // Form_Load
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    void showSettings();

    std::shared_ptr<SolverSettings> settings_;
};

} // namespace common
