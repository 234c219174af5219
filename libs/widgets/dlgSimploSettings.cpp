/*
 * Edits the iteration limit and the zero tolerance in a settings object shared with the caller.
 * Loading fills the preset list and then shows the stored values; OK reads both fields back,
 * checks both and only then stores them, while Reset All writes the defaults and shows them again.
 * OK, Cancel and the close box finish by raising the same event, so the owner cannot tell them
 * apart by it; a refused OK raises nothing and leaves the window open.
 */
#include "dlgSimploSettings.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Strings.h>
#include <platform/ui/MsgBox.h>

namespace common {

const QStringList ZeroApproxPresets = {
    QStringLiteral("0.000000001"),        QStringLiteral("0.0000000001"),      QStringLiteral("0.00000000001"),
    QStringLiteral("0.000000000001"),     QStringLiteral("0.0000000000001"),   QStringLiteral("0.00000000000001"),
    QStringLiteral("0.000000000000001"),  QStringLiteral("0.0000000000000001"), QStringLiteral("0.00000000000000001"),
};

namespace {

// Titles both the window and the messages that refuse an input.
const QString Caption = QStringLiteral("Linear program settings");

} // namespace

dlgSimploSettings::dlgSimploSettings(std::shared_ptr<SolverSettings> settings, QWidget* parent)
    : SimploSettingsDialog(parent),
      lblSimploSettings{new platform::Label(QStringLiteral("Iterations:"), this),
                        new platform::Label(QStringLiteral("Zero approximation:"), this)},
      txtIterations(new platform::TextBox(this)),
      cmbZeroApprox(new platform::ComboBox(platform::ComboBox::DropdownCombo, this)),
      cmdOK(new platform::CommandButton(QStringLiteral("&OK"), this)),
      cmdResetAll(new platform::CommandButton(QStringLiteral("&Reset All"), this)),
      cmdCancel(new platform::CommandButton(QStringLiteral("&Cancel"), this)),
      cmdHelp(new platform::CommandButton(QStringLiteral("&Help"), this)), settings_(std::move(settings))
{
    using platform::moveControl;
    setCaption(Caption);
    setClientSize(4680, 1860);
    moveControl(*lblSimploSettings[0], 180, 240, 1800, 255);
    moveControl(*txtIterations, 2040, 180, 2460, 315);
    moveControl(*lblSimploSettings[1], 180, 720, 1800, 255);
    moveControl(*cmbZeroApprox, 2040, 660, 2460, 315);
    moveControl(*cmdOK, 180, 1320, 1005, 375);
    moveControl(*cmdResetAll, 1290, 1320, 1005, 375);
    moveControl(*cmdCancel, 2400, 1320, 1005, 375);
    moveControl(*cmdHelp, 3510, 1320, 1005, 375);
    platform::SetTabOrder({lblSimploSettings[0], txtIterations, lblSimploSettings[1], cmbZeroApprox, cmdOK,
                           cmdResetAll, cmdCancel, cmdHelp});
    // Enter works as OK and Esc as Cancel.
    cmdOK->setDefaultButton(true);
    cmdCancel->setCancelButton(true);
    connect(cmdOK, &platform::CommandButton::Click, this, [this] { cmdOK_Click(); });
    connect(cmdResetAll, &platform::CommandButton::Click, this, [this] { cmdResetAll_Click(); });
    connect(cmdCancel, &platform::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    // Help has nothing to open.
}

void dlgSimploSettings::onLoad()
{
    for (const QString& preset : ZeroApproxPresets)
        cmbZeroApprox->addItem(preset);
    showSettings();
}

// Overwrites both fields with the stored values, so typed text that was not stored is lost. Reset
// All relies on this to show the defaults it has just written.
void dlgSimploSettings::showSettings()
{
    txtIterations->setText(platform::CStr(platform::Variant(settings_->IterationTimes)));
    cmbZeroApprox->setText(platform::CStr(platform::Variant(settings_->ZeroApproxVal)));
}

void dlgSimploSettings::cmdOK_Click()
{
    // A limit of 0 would stop every later program at once, and a tolerance of 0 or 1 and above makes
    // no sense to the simplex method: such input is refused rather than stored.
    const double iterations = platform::Val(platform::Trim(txtIterations->text()));
    // Val takes the leading number of the text, so an empty field reads as 0 and fails the lower
    // bound. A number outside the Integer range, such as 40000, leaves limit empty; that is tested
    // first, so an empty limit is not dereferenced.
    const auto limit = platform::tryCInt(platform::Variant(iterations));
    if (!limit || *limit < 1) {
        platform::MsgBox(QStringLiteral("Iterations must be a whole number from 1 to 32767."),
                         platform::vbOKOnly + platform::vbExclamation, Caption);
        txtIterations->setFocus();
        return;
    }
    const double zero = platform::Val(platform::Trim(cmbZeroApprox->text()));
    // Written as a negated range so that a NaN would be refused as well; 0 and 1 themselves fail,
    // 0.000000001 passes.
    if (!(zero > 0.0 && zero < 1.0)) {
        platform::MsgBox(QStringLiteral("Zero approximation must be a number above 0 and below 1."),
                         platform::vbOKOnly + platform::vbExclamation, Caption);
        cmbZeroApprox->setFocus();
        return;
    }
    // Both values have passed by now. Storing the limit before the second check would leave a
    // half-changed pair behind whenever the tolerance is refused.
    settings_->IterationTimes = *limit;
    settings_->ZeroApproxVal = zero;
    raise([](dlgSimploSettingsEvents& e) { e.UnloadSimploSettings(); });
}

void dlgSimploSettings::cmdResetAll_Click()
{
    // Goes straight into the shared settings, so a later Cancel keeps the defaults.
    settings_->IterationTimes = DefaultIterationTimes;
    settings_->ZeroApproxVal = DefaultZeroApproxVal;
    showSettings();
}

void dlgSimploSettings::cmdCancel_Click()
{
    // Stores nothing: values typed since the last OK or reset exist only in the fields.
    raise([](dlgSimploSettingsEvents& e) { e.UnloadSimploSettings(); });
}

void dlgSimploSettings::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // The close box is Cancel; the dialog stays until its owner releases it.
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    // Calls off this unload before the event goes out; the owner's own release uses another mode,
    // which the test above lets through.
    cancel = true;
    cmdCancel_Click();
}

} // namespace common
