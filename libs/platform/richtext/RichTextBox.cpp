/*
 * Maps selection properties, plain text and RTF onto QTextEdit's document, cursor and formats. A
 * character property is read by collecting the formats of the selected fragments and reducing them
 * to one common value, and written by changing a copy of each format and setting it back;
 * paragraph properties do the same over blocks. Positions are converted at the boundary, because a
 * paragraph break counts differently in the document and in Text, so the two conversions and the
 * joining of lines in text() must agree. RTF passes through the RtfDocument model in both
 * directions.
 */
#include "RichTextBox.h"

#include "RtfTextDocument.h"
#include <platform/core/Units.h>
#include <platform/ui/Fonts.h>

#include <QFile>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int twips(double pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel)); }
double pixels(int twips) { return twips / TwipsPerPixel; }

// The pair is replaced first; the other way round each "\r\n" would turn into two line feeds and
// so into an extra empty paragraph.
QString normalisedLines(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
    , events_(new ControlEvents(this, viewport()))
{
    // The classic control's default font.
    document()->setDefaultFont(designScreenFont());
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::Change);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::SelChange);
}

// ---- positions: a paragraph break is one character in the document and "\r\n" in Text ----

int RichTextBox::toTextPosition(int documentPosition) const
{
    // Every earlier paragraph break adds one character, and the block number counts those breaks.
    // With paragraphs "ab" and "cd", the "c" is at 3 in the document and at 4 in Text.
    return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

// The inverse of toTextPosition, found by walking the blocks, so its cost grows with the number of
// paragraphs. For "ab\r\ncd", positions 2 and 3 both give document position 2, the end of the
// first paragraph, and 4 gives 3, the start of the second.
int RichTextBox::toDocumentPosition(int textPosition) const
{
    textPosition = std::max(textPosition, 0);
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int textStart = b.position() + b.blockNumber();
        const int textEnd = textStart + b.length() - 1; // where its "\r\n" begins
        if (textPosition <= textEnd + 1)
            return b.position() + std::min(textPosition - textStart, b.length() - 1);
    }
    // A position past the end is held at the last place a cursor can stand, just before the
    // document's final paragraph mark.
    return document()->characterCount() - 1;
}

int RichTextBox::selStart() const { return toTextPosition(textCursor().selectionStart()); }

void RichTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    c.setPosition(toDocumentPosition(start));
    setTextCursor(c);
}

int RichTextBox::selLength() const
{
    // Both ends are converted before subtracting, so each paragraph break inside the selection
    // counts as two characters.
    const QTextCursor c = textCursor();
    return toTextPosition(c.selectionEnd()) - toTextPosition(c.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    // Read before the cursor moves; the first setPosition drops the old anchor and the second
    // extends from the start. A negative length selects nothing.
    const int start = selStart();
    c.setPosition(toDocumentPosition(start));
    c.setPosition(toDocumentPosition(start + std::max(length, 0)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::selText() const
{
    // QTextCursor returns U+2029 for a paragraph break and U+2028 for a line break. They are
    // translated as in text(), so the same passage reads alike from both.
    QString s = textCursor().selectedText();
    return s.replace(QChar::ParagraphSeparator, QLatin1String("\r\n")).replace(QChar::LineSeparator, QLatin1Char('\v'));
}

void RichTextBox::setSelText(const QString& text)
{
    QTextCursor c = textCursor();
    // insertText replaces the selection, if there is one, and makes a new paragraph at each line
    // feed. The cursor is then set back on the widget, which leaves it after the inserted text
    // with nothing selected.
    c.insertText(normalisedLines(text));
    setTextCursor(c);
}

// ---- character formats ----

void RichTextBox::forEachSelectedFragment(const std::function<void(int, int, const QTextCharFormat&)>& visit) const
{
    // Visits the runs of equal format in the selection, with each range cut to the selection and
    // given in document positions. A fragment covering 5 to 15 under a selection of 8 to 20 is
    // visited as 8 to 15. A paragraph break belongs to no fragment.
    const QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int from = std::max(f.position(), start);
            const int to = std::min(f.position() + f.length(), end);
            if (from < to)
                visit(from, to, f.charFormat());
        }
}

std::vector<QTextCharFormat> RichTextBox::selectedCharFormats() const
{
    std::vector<QTextCharFormat> formats;
    if (textCursor().hasSelection())
        forEachSelectedFragment([&](int, int, const QTextCharFormat& f) { formats.push_back(f); });
    // A selection that holds only paragraph breaks has no fragments. The cursor's own format
    // stands in then, so the list is never empty and common() may take its front.
    if (formats.empty())
        formats.push_back(textCursor().charFormat());
    return formats;
}

void RichTextBox::changeSelectedChars(const std::function<void(QTextCharFormat&)>& change)
{
    const auto apply = [&](QTextCharFormat f) {
        change(f);
        setCharOffset(f, charOffset(f)); // the shown offset follows the size
        return f;
    };
    QTextCursor c = textCursor();
    // With nothing selected, the change goes to the format that text typed next will take.
    if (!c.hasSelection()) {
        setCurrentCharFormat(apply(c.charFormat()));
        return;
    }
    struct Piece {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Piece> pieces; // collected first: formatting splits the fragments being visited
    forEachSelectedFragment([&](int from, int to, const QTextCharFormat& f) { pieces.push_back({from, to, apply(f)}); });
    // One edit block makes the whole change a single undo step, however many pieces it has.
    c.beginEditBlock();
    for (const Piece& p : pieces) {
        QTextCursor r(document());
        // The collected positions stay valid through the loop, because setting a format moves no
        // text.
        r.setPosition(p.from);
        r.setPosition(p.to, QTextCursor::KeepAnchor);
        r.setCharFormat(p.format);
    }
    c.endEditBlock();
}

template <typename T, typename Get>
std::optional<T> RichTextBox::common(const Get& get) const
{
    const std::vector<QTextCharFormat> formats = selectedCharFormats();
    const T first = get(formats.front());
    for (const QTextCharFormat& f : formats)
        if (get(f) != first)
            return std::nullopt;
    return first;
}

std::optional<QString> RichTextBox::selFontName() const
{
    // A run that names no family is shown in the document's default font, so it compares equal to
    // one that names that family outright.
    return common<QString>([&](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? document()->defaultFont().family() : families.first();
    });
}

void RichTextBox::setSelFontName(const QString& name)
{
    changeSelectedChars([&](QTextCharFormat& f) { f.setFontFamilies({name}); });
}

std::optional<double> RichTextBox::selFontSize() const
{
    return common<double>([&](const QTextCharFormat& f) {
        // A point size of 0 means that the run sets none.
        return f.fontPointSize() > 0 ? f.fontPointSize() : document()->defaultFont().pointSizeF();
    });
}

void RichTextBox::setSelFontSize(double points)
{
    if (points > 0)
        changeSelectedChars([&](QTextCharFormat& f) { f.setFontPointSize(points); });
}

std::optional<bool> RichTextBox::selBold() const
{
    // Weights heavier than Bold count as bold too.
    return common<bool>([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
}

void RichTextBox::setSelBold(bool on)
{
    changeSelectedChars([&](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

std::optional<bool> RichTextBox::selItalic() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void RichTextBox::setSelItalic(bool on)
{
    changeSelectedChars([&](QTextCharFormat& f) { f.setFontItalic(on); });
}

std::optional<bool> RichTextBox::selUnderline() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool on)
{
    changeSelectedChars([&](QTextCharFormat& f) { f.setFontUnderline(on); });
}

std::optional<bool> RichTextBox::selStrikeThru() const
{
    return common<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

void RichTextBox::setSelStrikeThru(bool on)
{
    changeSelectedChars([&](QTextCharFormat& f) { f.setFontStrikeOut(on); });
}

std::optional<OleColor> RichTextBox::selColor() const
{
    // Text without a colour of its own is drawn in the palette's text colour. Reporting that
    // colour makes such a run equal to one that was given the same colour explicitly.
    const OleColor text = qColorToOle(palette().color(QPalette::Text));
    return common<OleColor>([&](const QTextCharFormat& f) {
        return f.foreground().style() == Qt::NoBrush ? text : qColorToOle(f.foreground().color());
    });
}

void RichTextBox::setSelColor(OleColor color)
{
    changeSelectedChars([&](QTextCharFormat& f) { f.setForeground(oleToQColor(color)); });
}

std::optional<int> RichTextBox::selCharOffset() const
{
    return common<int>([](const QTextCharFormat& f) { return charOffset(f); });
}

void RichTextBox::setSelCharOffset(int twips)
{
    // Only the property is set here; the apply step of changeSelectedChars then runs setCharOffset
    // on the format.
    changeSelectedChars([&](QTextCharFormat& f) { f.setProperty(CharOffsetProperty, twips); });
}

// ---- paragraph formats ----

std::vector<QTextBlock> RichTextBox::selectedBlocks() const
{
    const QTextCursor c = textCursor();
    std::vector<QTextBlock> blocks;
    // The block holding the selection's end is included even when the selection stops at its very
    // start, unlike in the walk over fragments. A bare cursor gives its own block, so the result
    // always has an entry for commonBlock to start from.
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        blocks.push_back(b);
        if (b == last)
            break;
    }
    return blocks;
}

void RichTextBox::changeSelectedBlocks(const std::function<void(QTextBlockFormat&)>& change)
{
    QTextCursor edit = textCursor();
    // The edit block covers the whole document, so the changes made through the separate cursors
    // below are undone together.
    edit.beginEditBlock();
    for (const QTextBlock& b : selectedBlocks()) {
        // A copy of the full format is changed and set back, which keeps the properties that
        // `change` does not touch.
        QTextBlockFormat f = b.blockFormat();
        change(f);
        QTextCursor(b).setBlockFormat(f);
    }
    edit.endEditBlock();
}

template <typename T, typename Get>
std::optional<T> RichTextBox::commonBlock(const Get& get) const
{
    const std::vector<QTextBlock> blocks = selectedBlocks();
    const T first = get(blocks.front());
    for (const QTextBlock& b : blocks)
        if (get(b) != first)
            return std::nullopt;
    return first;
}

std::optional<int> RichTextBox::selAlignment() const
{
    return commonBlock<int>([](const QTextBlock& b) {
        const Qt::Alignment a = b.blockFormat().alignment();
        // Any other alignment, justified included, reads as 0.
        return (a & Qt::AlignRight) ? 1 : (a & Qt::AlignHCenter) ? 2 : 0;
    });
}

void RichTextBox::setSelAlignment(int alignment)
{
    const Qt::Alignment a = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    changeSelectedBlocks([&](QTextBlockFormat& f) { f.setAlignment(a); });
}

std::optional<bool> RichTextBox::selBullet() const
{
    return commonBlock<bool>([](const QTextBlock& b) { return b.textList() != nullptr; });
}

void RichTextBox::setSelBullet(bool on)
{
    QTextCursor edit = textCursor();
    edit.beginEditBlock();
    QTextList* list = nullptr;
    // The blocks were collected before the loop, so changing their list membership does not
    // disturb the walk.
    for (const QTextBlock& b : selectedBlocks()) {
        if (!on) {
            if (QTextList* l = b.textList())
                l->remove(b);
            continue;
        }
        if (b.textList()) {
            // A paragraph already in a list stays there, and the unlisted ones after it join that
            // same list. A new list is made only when the selection has shown none so far.
            list = b.textList();
        } else if (list) {
            list->add(b);
        } else {
            QTextCursor c(b);
            // Taken before the list is made and merged in afterwards, so that the paragraph keeps
            // its own margins. Merging adds these properties without replacing the block format as
            // a whole.
            const QTextBlockFormat kept = b.blockFormat();
            list = c.createList(QTextListFormat::ListDisc);
            c.mergeBlockFormat(kept);
        }
    }
    edit.endEditBlock();
}

std::optional<int> RichTextBox::selIndent() const
{
    return commonBlock<int>([](const QTextBlock& b) {
        const QTextBlockFormat f = b.blockFormat();
        // The first line starts at the left margin plus the text indent, which is negative for a
        // hanging paragraph: 40 and -20 pixels put it at 20.
        return twips(f.leftMargin() + f.textIndent());
    });
}

// With a text indent of -20 pixels, a value worth 60 pixels sets the left margin to 80: the first
// line starts at 60 and the others still lie 20 to its right.
void RichTextBox::setSelIndent(int value)
{
    // The following lines keep their distance from the first.
    changeSelectedBlocks([&](QTextBlockFormat& f) { f.setLeftMargin(pixels(value) - f.textIndent()); });
}

std::optional<int> RichTextBox::selHangingIndent() const
{
    return commonBlock<int>([](const QTextBlock& b) { return twips(-b.blockFormat().textIndent()); });
}

void RichTextBox::setSelHangingIndent(int value)
{
    // The first line stays where it is.
    changeSelectedBlocks([&](QTextBlockFormat& f) {
        // Must be read before either property changes. With a margin of 40 and a text indent of
        // -20 pixels the first line is at 20; a hanging indent of 30 pixels gives -30 and 50,
        // which is 20 again.
        const double first = f.leftMargin() + f.textIndent();
        f.setTextIndent(-pixels(value));
        f.setLeftMargin(first + pixels(value));
    });
}

std::optional<int> RichTextBox::selRightIndent() const
{
    return commonBlock<int>([](const QTextBlock& b) { return twips(b.blockFormat().rightMargin()); });
}

void RichTextBox::setSelRightIndent(int value)
{
    changeSelectedBlocks([&](QTextBlockFormat& f) { f.setRightMargin(pixels(value)); });
}

void RichTextBox::setRightMargin(int value)
{
    // Each change of the wrap mode or width lays the whole text out again. The width goes first, so that
    // the text is never laid out at the width of 0 a box starts with (a word to a line); a setting that
    // stays as it is lays out nothing.
    rightMargin_ = std::max(value, 0);
    if (rightMargin_ == 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
    } else {
        // The pixel width is only for the layout; rightMargin_ keeps the twips, so the getter
        // returns what was set and not a rounded value.
        const int width = twipsToPixelsRounded(rightMargin_);
        if (lineWrapColumnOrWidth() != width)
            setLineWrapColumnOrWidth(width);
        setLineWrapMode(QTextEdit::FixedPixelWidth);
    }
}

// ---- whole text ----

QString RichTextBox::text() const
{
    // The length must agree with toTextPosition: two characters for each break between paragraphs,
    // and exactly one for a line break within a paragraph.
    QStringList lines;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines.append(b.text().replace(QChar::LineSeparator, QLatin1Char('\v')));
    return lines.join(QLatin1String("\r\n"));
}

void RichTextBox::setText(const QString& text)
{
    // Replacing the content through a cursor keeps the edit on the undo stack, which setPlainText
    // would clear.
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.insertText(normalisedLines(text));
}

QByteArray RichTextBox::textRTF() const { return writeRtf(toRtfDocument(*document())); }

bool RichTextBox::setTextRTF(const QByteArray& rtf, QString* error)
{
    // The input is parsed completely before the document is touched, so a failure leaves the
    // content as it was.
    RtfReadResult read = readRtf(rtf);
    if (!read.document) {
        if (error)
            *error = read.error;
        return false;
    }
    // A text longer than the box brings the vertical scroll bar, which narrows the viewport, and QTextEdit
    // then lays the whole text out again, even where it wraps at a fixed width. With the bar shown while
    // the text goes in, a long text is laid out once; left to come and go as needed afterwards, the bar
    // goes again under a short one.
    const bool barAsNeeded = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    // Only the as-needed policy is changed and put back; a bar set to be always on or always off
    // is left alone.
    if (barAsNeeded)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fillTextDocument(*document(), *read.document);
    if (barAsNeeded)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return true;
}

bool RichTextBox::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The file \"%1\" cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    return setTextRTF(file.readAll(), error);
}

bool RichTextBox::saveFile(const QString& path, QString* error, QFileDevice::FileError* fileError) const
{
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. Only commit() puts the new file in the
    // target's place; a QSaveFile destroyed without it discards what was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(textRTF()) < 0 || !file.commit()) {
        if (error)
            *error = tr("The file \"%1\" cannot be written: %2").arg(path, file.errorString());
        if (fileError)
            *fileError = file.error();
        return false;
    }
    return true;
}

} // namespace platform
