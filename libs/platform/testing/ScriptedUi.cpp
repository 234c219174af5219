/*
 * Answers message boxes and dialogs from a queue filled beforehand. All kinds share the one queue,
 * so answers must be queued in the order the questions will come. messageBox takes its own
 * entries, while the file, colour and font dialogs go through nextDialogAnswer. Each question is
 * recorded, and a mismatch is reported through fail(); if the failure handler returns, the caller
 * still gets the default button or a cancelled dialog.
 */
#include "ScriptedUi.h"

#include <platform/ui/MsgBox.h>

#include <QtGlobal>

#include <algorithm>

namespace platform {

namespace {

QString kindName(ScriptedUi::DialogKind kind)
{
    switch (kind) {
    case ScriptedUi::DialogKind::Open: return QStringLiteral("open dialog");
    case ScriptedUi::DialogKind::Save: return QStringLiteral("save dialog");
    case ScriptedUi::DialogKind::Color: return QStringLiteral("colour dialog");
    case ScriptedUi::DialogKind::Font: return QStringLiteral("font dialog");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString describe(const MessageBoxRequest& request)
{
    return QStringLiteral("message box \"%1\" (title \"%2\")").arg(request.text, request.title);
}

} // namespace

// qFatal ends the program, so what follows a fail() only matters with a handler that returns.
ScriptedUi::ScriptedUi(Mode mode)
    : mode_(mode), onFailure_([](const QString& fault) { qFatal("ScriptedUi: %s", qPrintable(fault)); })
{
}

ScriptedUi::~ScriptedUi()
{
    // A leftover answer means that an expected question never came.
    if (!queue_.empty())
        fail(QStringLiteral("%1 queued answer(s) were never asked for").arg(queue_.size()));
}

void ScriptedUi::answerMessage(int result)
{
    // Not checked here: whether the box has such a button is only known when messageBox is called.
    queue_.emplace_back(result);
}

void ScriptedUi::answerOpen(const QString& path, int filterIndex)
{
    queue_.emplace_back(DialogAnswer{DialogKind::Open, false, FileDialogResult::chosen(path, filterIndex), {}, {}});
}

void ScriptedUi::answerSave(const QString& path, int filterIndex)
{
    queue_.emplace_back(DialogAnswer{DialogKind::Save, false, FileDialogResult::chosen(path, filterIndex), {}, {}});
}

void ScriptedUi::answerColor(const QColor& color)
{
    queue_.emplace_back(DialogAnswer{DialogKind::Color, false, {}, color, {}});
}

void ScriptedUi::answerFont(const QFont& font)
{
    queue_.emplace_back(DialogAnswer{DialogKind::Font, false, {}, {}, font});
}

void ScriptedUi::cancelDialog(DialogKind kind)
{
    // The flag serves the colour and font dialogs; file dialogs hand on the cancelled result
    // itself.
    queue_.emplace_back(DialogAnswer{kind, true, FileDialogResult::cancel(), {}, {}});
}

void ScriptedUi::fail(const QString& fault)
{
    // Recorded first, since the handler may not return.
    faults_.push_back(fault);
    onFailure_(fault);
}

int ScriptedUi::messageBox(const MessageBoxRequest& request)
{
    ShownMessage shown;
    static_cast<MessageBoxRequest&>(shown) = request;
    // Holds unless a valid queued answer replaces it.
    shown.answer = defaultResult(request.buttons, request.defaultButton);

    // Outside Strict mode, an empty queue quietly gives the default button.
    if (queue_.empty()) {
        if (mode_ == Mode::Strict)
            fail(QStringLiteral("no answer queued for %1").arg(describe(request)));
    } else if (const int* answer = std::get_if<int>(&queue_.front())) {
        const std::vector<int> offered = buttonResults(request.buttons);
        if (std::find(offered.begin(), offered.end(), *answer) != offered.end())
            shown.answer = *answer;
        else
            fail(QStringLiteral("answer %1 is not a button of %2").arg(*answer).arg(describe(request)));
        // Removed even when refused, so the next question meets the next answer.
        queue_.pop_front();
    } else {
        // The entry stays queued for the dialog it was meant for.
        fail(QStringLiteral("%1 shown while the next answer is for a %2")
                 .arg(describe(request), kindName(std::get<DialogAnswer>(queue_.front()).kind)));
    }
    messages_.push_back(shown);
    return shown.answer;
}

void ScriptedUi::beep()
{
    ++beeps_;
}

std::optional<ScriptedUi::DialogAnswer> ScriptedUi::nextDialogAnswer(DialogKind kind, const QString& question)
{
    if (queue_.empty()) {
        if (mode_ == Mode::Strict)
            fail(QStringLiteral("no answer queued for %1").arg(question));
        return std::nullopt;
    }
    const DialogAnswer* answer = std::get_if<DialogAnswer>(&queue_.front());
    if (!answer || answer->kind != kind) {
        fail(QStringLiteral("%1 shown while the next answer is for a %2")
                 .arg(question, answer ? kindName(answer->kind) : QStringLiteral("message box")));
        // As in messageBox, an answer of the wrong kind is left in the queue.
        return std::nullopt;
    }
    // Copied before the pop, which destroys the entry that answer points to.
    DialogAnswer result = *answer;
    queue_.pop_front();
    return result;
}

FileDialogResult ScriptedUi::fileDialog(DialogKind kind, const FileDialogRequest& request)
{
    // Noted before the answer is sought, so an unanswered dialog is recorded too.
    fileDialogs_.push_back(request);
    const auto answer = nextDialogAnswer(kind, QStringLiteral("%1 \"%2\"").arg(kindName(kind), request.title));
    return answer ? answer->file : FileDialogResult::cancel();
}

FileDialogResult ScriptedUi::openFile(const FileDialogRequest& request)
{
    return fileDialog(DialogKind::Open, request);
}

FileDialogResult ScriptedUi::saveFile(const FileDialogRequest& request)
{
    return fileDialog(DialogKind::Save, request);
}

std::optional<QColor> ScriptedUi::chooseColor(const ColorDialogRequest& request)
{
    colorDialogs_.push_back(request);
    const auto answer = nextDialogAnswer(DialogKind::Color, kindName(DialogKind::Color));
    // An empty queue, a mismatch and a cancelled answer look the same to the caller: no colour.
    if (!answer || answer->cancelled)
        return std::nullopt;
    return answer->color;
}

std::optional<QFont> ScriptedUi::chooseFont(const FontDialogRequest& request)
{
    fontDialogs_.push_back(request);
    const auto answer = nextDialogAnswer(DialogKind::Font, kindName(DialogKind::Font));
    if (!answer || answer->cancelled)
        return std::nullopt;
    return answer->font;
}

} // namespace platform
