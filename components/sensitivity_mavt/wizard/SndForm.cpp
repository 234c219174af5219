/*
 * Gives the wizard's forms their event raising, help and close handling, so that closing becomes a
 * request to the wizard instead of something the form does itself.
 */
#include "SndForm.h"

#include <platform/ui/Help.h>

#include <QDir>

namespace sendora {

SndForm::SndForm(std::shared_ptr<SndMainData> data, std::int16_t formId)
    : data_(std::move(data)), formId_(formId)
{
}

void SndForm::raiseUnloadSendora()
{
    // The number is copied before raising, so the callback needs nothing from a form that may be
    // closed in answer to it.
    const std::int16_t id = formId_;
    raise([id](SndFormEvents& e) { e.UnloadSendora(id); });
}

void SndForm::raiseShowSendora(std::int16_t FormID)
{
    raise([FormID](SndFormEvents& e) { e.ShowSendora(FormID); });
}

void SndForm::raiseSendMasseges(const QString& Msg)
{
    raise([&Msg](SndFormEvents& e) { e.SendMasseges(Msg); });
}

void SndForm::showHelp(std::int32_t context) const
{
    platform::ShowHelp(QDir(data_->OrvexDir).filePath(QStringLiteral("Orvex.HLP")), context);
}

void SndForm::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // Other unload modes pass without being cancelled.
    if (mode != platform::UnloadMode::FormControlMenu)
        return;
    cancel = true;
    raiseUnloadSendora();
}

} // namespace sendora
