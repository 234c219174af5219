// A scripted stand-in for the user, for tests: it answers every modal question from a queue of answers
// prepared by the test, in order, and records everything shown.
//
//     ScriptedUi ui;
//     ScopedUiServices scope(ui);
//     ui.answerMessage(vbNo);
//     window.deleteCriterion(3);
//     EXPECT_EQ(ui.messages().at(0).title, "Orvex");
//
// The queue is one ordered script across every kind of question: a message box answered while the next
// queued answer is for an open dialog is a script fault. Faults are reported through the failure
// handler: a question with no answer left, an answer of the wrong kind, an answer that names a button
// the box does not have, and (when the responder ends) answers that were queued but never asked for.
// The default handler stops the program with qFatal and the fault in the message, so no faulty script
// passes unnoticed; a test that wants to inspect a fault installs its own handler.
//
// After a fault, and in Lenient mode for questions with no answer queued, the question gets the
// documented default: a message box the result of its default button (what Enter would answer), a
// dialog Cancel. Lenient mode suits tests that drive long paths and check only some of the messages.
#pragma once

#include <platform/ui/UiServices.h>

#include <deque>
#include <functional>
#include <variant>
#include <vector>

namespace platform {

class ScriptedUi final : public UiServices {
public:
    enum class Mode { Strict, Lenient };
    using FailureHandler = std::function<void(const QString& fault)>;

    // What a message box showed and how it was answered.
    struct ShownMessage : MessageBoxRequest {
        int answer = 0;
    };
    enum class DialogKind { Open, Save, Color, Font };

    explicit ScriptedUi(Mode mode = Mode::Strict);
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    // Queue the answer to the next question (in order).
    void answerMessage(int result);
    void answerOpen(const QString& path, int filterIndex = 1);
    void answerSave(const QString& path, int filterIndex = 1);
    void answerColor(const QColor& color);
    void answerFont(const QFont& font);
    void cancelDialog(DialogKind kind);

    // Records, in the order shown.
    const std::vector<ShownMessage>& messages() const { return messages_; }
    const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
    const std::vector<ColorDialogRequest>& colorDialogs() const { return colorDialogs_; }
    const std::vector<FontDialogRequest>& fontDialogs() const { return fontDialogs_; }
    int beeps() const { return beeps_; }
    // Answers queued and not yet asked for.
    std::size_t pending() const { return queue_.size(); }
    // Every fault reported so far (also when the handler did not stop the program).
    const std::vector<QString>& faults() const { return faults_; }

    int messageBox(const MessageBoxRequest& request) override;
    void beep() override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColor(const ColorDialogRequest& request) override;
    std::optional<QFont> chooseFont(const FontDialogRequest& request) override;

private:
    struct DialogAnswer {
        DialogKind kind;
        bool cancelled = false;
        FileDialogResult file;
        QColor color;
        QFont font;
    };
    using Answer = std::variant<int, DialogAnswer>;

    // The next answer if it is a dialog answer of `kind`; std::nullopt (fault reported) otherwise.
    std::optional<DialogAnswer> nextDialogAnswer(DialogKind kind, const QString& question);
    FileDialogResult fileDialog(DialogKind kind, const FileDialogRequest& request);
    void fail(const QString& fault);

    Mode mode_;
    FailureHandler onFailure_;
    std::deque<Answer> queue_;
    std::vector<ShownMessage> messages_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<ColorDialogRequest> colorDialogs_;
    std::vector<FontDialogRequest> fontDialogs_;
    std::vector<QString> faults_;
    int beeps_ = 0;
};

} // namespace platform
