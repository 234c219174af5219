// The rich text box: a QTextEdit with the classic selection properties, plain Text and TextRTF, and
// LoadFile and SaveFile of RTF.
//
// Positions count characters of Text, where paragraphs end with "\r\n" as in the classic control.
// A Sel property of a selection whose characters or paragraphs differ has no single value: its getter
// returns nothing (the classic Null). Indents and offsets are in twips: SelIndent is where the first line
// starts, SelHangingIndent how far the following lines start to the right of it, SelRightIndent the
// distance from the right edge; SelCharOffset raises (positive) or lowers the characters.
// Keys, mouse and focus reach events() in classic terms; Change runs whenever the text changes.
#pragma once

#include <platform/controls/ControlEvents.h>
#include <platform/drawing/OleColor.h>

#include <QFileDevice>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace platform {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }

    int selStart() const;
    void setSelStart(int start); // collapses the selection at `start`
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);

    std::optional<QString> selFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> selFontSize() const;
    void setSelFontSize(double points);
    std::optional<bool> selBold() const;
    void setSelBold(bool on);
    std::optional<bool> selItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> selUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> selStrikeThru() const;
    void setSelStrikeThru(bool on);
    std::optional<OleColor> selColor() const;
    void setSelColor(OleColor color);
    std::optional<int> selCharOffset() const;
    void setSelCharOffset(int twips);

    // 0 left, 1 right, 2 centre.
    std::optional<int> selAlignment() const;
    void setSelAlignment(int alignment);
    std::optional<bool> selBullet() const;
    void setSelBullet(bool on);
    std::optional<int> selIndent() const;
    void setSelIndent(int twips);
    std::optional<int> selHangingIndent() const;
    void setSelHangingIndent(int twips);
    std::optional<int> selRightIndent() const;
    void setSelRightIndent(int twips);

    // Where lines wrap, in twips from the left edge; 0 wraps at the box's width.
    int rightMargin() const { return rightMargin_; }
    void setRightMargin(int twips);

    QString text() const;
    void setText(const QString& text);
    QByteArray textRTF() const;
    // False, with the reason in `error`, when `rtf` is not readable RTF; the content then stays.
    bool setTextRTF(const QByteArray& rtf, QString* error = nullptr);
    bool loadFile(const QString& path, QString* error = nullptr);
    // Writes beside the target and replaces it only when the whole file is written. On failure `fileError`
    // receives the file system's reason.
    bool saveFile(const QString& path, QString* error = nullptr, QFileDevice::FileError* fileError = nullptr) const;

signals:
    void Change();
    void SelChange();

private:
    int toTextPosition(int documentPosition) const;
    int toDocumentPosition(int textPosition) const;
    void forEachSelectedFragment(const std::function<void(int, int, const QTextCharFormat&)>& visit) const;
    std::vector<QTextCharFormat> selectedCharFormats() const;
    void changeSelectedChars(const std::function<void(QTextCharFormat&)>& change);
    std::vector<QTextBlock> selectedBlocks() const;
    void changeSelectedBlocks(const std::function<void(QTextBlockFormat&)>& change);

    template <typename T, typename Get>
    std::optional<T> common(const Get& get) const;
    template <typename T, typename Get>
    std::optional<T> commonBlock(const Get& get) const;

    ControlEvents* events_;
    int rightMargin_ = 0;
};

} // namespace platform
