// What the MAVT sensitivity tests share: the decisions written to a temporary folder, a host that answers
// the wizard's events as the main program does and logs them, the real component from the components
// folder, the forms' controls found by their designed names, and mouse events in twips.
#pragma once

#include "SendoraFixtures.h"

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

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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

// Control `name`, element `index` of its array (0 for a single control), on `window`.
template <class T = QWidget>
T* control(QWidget& window, const char* name, int index = 0)
{
    for (T* w : window.findChildren<T*>(QString::fromLatin1(name)))
        if (w->property("Index").toInt() == index)
            return w;
    return nullptr;
}

inline QString text(QWidget& window, const char* name, int index = 0)
{
    if (auto* label = control<platform::Label>(window, name, index))
        return label->caption();
    if (auto* button = control<QAbstractButton>(window, name, index))
        return button->text();
    return QStringLiteral("<no %1(%2)>").arg(QString::fromLatin1(name)).arg(index);
}

inline QStringList texts(QWidget& window, const char* name, int count)
{
    QStringList all;
    for (int k = 0; k < count; ++k)
        all << text(window, name, k);
    return all;
}

inline platform::CommandButton* button(QWidget& window, const QString& caption)
{
    for (auto* b : window.findChildren<platform::CommandButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// A mouse event with the left button at (x, y) twips of the widget; fractions are kept.
inline void mouse(QWidget& target, QEvent::Type type, double x, double y)
{
    const QPointF local(x / 15.0, y / 15.0);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target.mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Press at `from`, move through the points, release at the last one: all on the pressed widget, as the
// implicit grab sends them.
inline void drag(QWidget& target, double fromX, double y, std::initializer_list<double> toX)
{
    mouse(target, QEvent::MouseButtonPress, fromX, y);
    double last = fromX;
    for (double x : toX) {
        mouse(target, QEvent::MouseMove, x, y);
        last = x;
    }
    mouse(target, QEvent::MouseButtonRelease, last, y);
}

inline std::string str(const QString& s) { return s.toStdString(); }

} // namespace sendora::test
