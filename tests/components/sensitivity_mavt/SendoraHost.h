// What the MAVT sensitivity tests share: the decisions written to a temporary folder, a host that answers
// the wizard's events as the main program does and logs them, the real component from the components
// folder, the forms' controls found by their designed names, and mouse events in twips.
#pragma once

#include "SendoraFixtures.h"

#include <FormControls.h>
#include <ModalDriver.h>

#include <sensitivity_mavt/SendoraDll.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ostream>


namespace sendora::test {

// A decision written into a folder of its own, removed with the object.
class SavedDecision {
public:
    explicit SavedDecision(const DecisionRecords& records, const QString& name = QStringLiteral("MAVT.ORX"))
        : path_(dir_.filePath(name))
    {
        common::writeDecisionFile(path_, records);
    }
    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Answers ShowSendora with ShowSendora_MAVT and UnloadSendora with UnloadSendora, releasing the object
// for the analysis forms, as the main program does; logs every event as "Name(argument)".
struct SendoraHost : SendoraDllEvents {
    platform::WithEvents<SendoraDll, SendoraDllEvents> mSendora;
    std::vector<std::string> events;
    QStringList messages;
    std::function<void(std::int16_t)> onUnload; // runs in the handler, after the method, before the release

    void ShowSendora(std::int16_t FormID) override
    {
        events.push_back("ShowSendora(" + std::to_string(FormID) + ")");
        if (const auto wizard = mSendora.get()) {
            std::int16_t form = FormID;
            wizard->ShowSendora_MAVT(form);
        }
    }
    void UnloadSendora(std::int16_t FormID) override
    {
        events.push_back("UnloadSendora(" + std::to_string(FormID) + ")");
        const auto wizard = mSendora.get();
        if (!wizard)
            return;
        std::int16_t form = FormID;
        wizard->UnloadSendora(form);
        if (onUnload)
            onUnload(FormID);
        if (FormID == 1 || FormID == 2)
            mSendora.reset();
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }
    void ExportResults(platform::VariantArray&, platform::VariantArray&, platform::VariantArray&,
                       platform::VariantArray&, platform::VariantArray&) override
    {
        events.push_back("ExportResults");
    }

    // Creates the real component and reads the decision, as a launch does.
    std::weak_ptr<SendoraDll> create(const QString& path)
    {
        mSendora.set(platform::CreateObject<SendoraDll>(QString::fromLatin1(SendoraDllClassId)), *this);
        if (!mSendora)
            return {};
        platform::Variant folder(QStringLiteral("/opt/orvex"));
        mSendora->GetCurFileData(folder, 1, path);
        return mSendora.get();
    }
    // Shows a form; returns when the host has released the wizard or the form was hidden.
    void show(std::int16_t form)
    {
        if (const auto wizard = mSendora.get())
            wizard->ShowSendora_MAVT(form);
    }
};

inline QWidget* modal() { return QApplication::activeModalWidget(); }

// The window with this caption, when it is the topmost modal one.
inline std::function<QWidget*()> modalTitled(const QString& caption)
{
    return [caption]() -> QWidget* {
        QWidget* w = modal();
        return w && w->windowTitle() == caption ? w : nullptr;
    };
}

inline const QString WeightsCaption = QStringLiteral("Sensitivity Analysis: Weight Effect Analysis");
inline const QString ScoresCaption = QStringLiteral("Uncertainty Analtsis: Score Effect Analysis");
inline const QString AlternativeCaption = QStringLiteral("About the Selected Alternative");
inline const QString AttributeCaption = QStringLiteral("About the Selected Attribute");

using orvex::test::button;
using orvex::test::control;
using orvex::test::drag;
using orvex::test::mouse;
using orvex::test::text;
using orvex::test::texts;

inline std::string str(const QString& s) { return s.toStdString(); }

} // namespace sendora::test
