/*
 * Carries out the editing commands on a rich text box. List positions and toolbar keys are turned
 * into changes of the current selection: the attribute is read first, and an attribute without a
 * single value stops the command before anything is written. The keyboard shortcuts work on the
 * plain text instead, scanning from the selection for stop characters and then setting a new
 * selection or caret.
 */
#include "DecisionSituation.h"

#include <platform/controls/ControlProperties.h>
#include <platform/drawing/OleColor.h>
#include <platform/ui/Dialogs.h>
#include <platform/ui/MsgBox.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace document {

namespace {

using platform::RichTextBox;

const std::array<QString, 3> FontNames = {QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                                          QStringLiteral("MS Sans Serif")};
constexpr std::array<int, 9> FontSizes = {8, 10, 12, 14, 16, 18, 20, 22, 24};

constexpr QStringView SentenceStops = u".?!";
constexpr QStringView WordStops = u" ,;:.?!";
constexpr int KeyS = 83;
constexpr int KeyW = 87;
constexpr int CtrlMask = 2;
constexpr int CtrlShiftMask = 3;

constexpr double BaseIndentStep = 220;
constexpr int OffsetStep = 20;

// Toggles a character attribute; a selection whose characters differ has no value to toggle.
template <typename Get, typename Set>
bool toggle(Get get, Set set)
{
    // An empty optional means the selection is mixed; returning false leads ApplySituationFormat
    // to its failure message.
    const std::optional<bool> value = get();
    if (!value)
        return false;
    set(!*value);
    return true;
}

// Returns true even when the dialog is cancelled, because false would make the caller show the
// failure message; the cancellation travels back through result instead.
bool chooseColor(RichTextBox& box, SituationFormatResult& result)
{
    platform::ColorDialogRequest request;
    // A selection of mixed colours has no current colour, so the dialog then opens with the
    // request's default.
    if (const std::optional<platform::OleColor> current = box.selColor())
        request.initial = platform::oleToQColor(*current);
    const std::optional<QColor> color = platform::ShowColor(request);
    if (!color) {
        result = SituationFormatResult::Cancelled;
        return true;
    }
    box.setSelColor(platform::qColorToOle(*color));
    return true;
}

} // namespace

std::optional<QString> SituationFontName(int position)
{
    // Both bounds are tested before the cast to an unsigned index, so a negative position gives no
    // entry rather than a huge index.
    if (position < 0 || position >= static_cast<int>(FontNames.size()))
        return std::nullopt;
    return FontNames[static_cast<std::size_t>(position)];
}

std::optional<int> SituationFontSize(int position)
{
    if (position < 0 || position >= static_cast<int>(FontSizes.size()))
        return std::nullopt;
    return FontSizes[static_cast<std::size_t>(position)];
}

bool ApplySituationFontName(RichTextBox& box, int position)
{
    const std::optional<QString> name = SituationFontName(position);
    if (name)
        box.setSelFontName(*name);
    return name.has_value();
}

bool ApplySituationFontSize(RichTextBox& box, int position)
{
    const std::optional<int> size = SituationFontSize(position);
    if (size)
        box.setSelFontSize(*size);
    return size.has_value();
}

double SituationIndentStep(const RichTextBox& box)
{
    const double width = platform::controlWidth(box);
    // Without a positive margin and width there is no usable ratio, and a zero width would divide
    // by zero.
    if (box.rightMargin() <= 0 || width <= 0)
        return BaseIndentStep;
    // A right margin of 4500 in a box 9000 wide gives 220 * 4500 / 9000 = 110.
    return BaseIndentStep * box.rightMargin() / width;
}

SituationFormatResult ApplySituationFormat(RichTextBox& box, const QString& key)
{
    SituationFormatResult result = SituationFormatResult::Applied;
    const int step = static_cast<int>(std::lround(SituationIndentStep(box)));
    // Stays true for the alignment keys, which set a fixed value and need no reading of the
    // selection.
    bool done = true;
    if (key == u"FontBold")
        done = toggle([&] { return box.selBold(); }, [&](bool on) { box.setSelBold(on); });
    else if (key == u"FontItalic")
        done = toggle([&] { return box.selItalic(); }, [&](bool on) { box.setSelItalic(on); });
    else if (key == u"FontUnderline")
        done = toggle([&] { return box.selUnderline(); }, [&](bool on) { box.setSelUnderline(on); });
    else if (key == u"FontColor")
        done = chooseColor(box, result);
    else if (key == u"AlignLeft")
        box.setSelAlignment(0);
    else if (key == u"Center")
        box.setSelAlignment(2);
    else if (key == u"AlignRight")
        box.setSelAlignment(1);
    else if (key == u"Bullets")
        done = toggle([&] { return box.selBullet(); }, [&](bool on) { box.setSelBullet(on); });
    else if (key == u"IndentBack") {
        // Both values are read before either is written, so a mixed selection fails without being
        // half changed.
        const std::optional<int> hanging = box.selHangingIndent();
        const std::optional<int> indent = box.selIndent();
        done = hanging && indent;
        if (done) {
            // The hanging indent grows by what the indent loses, which keeps their sum: with a
            // step of 220, an indent of 440 and a hanging indent of 0 become 220 and 220.
            box.setSelHangingIndent(*hanging + step);
            box.setSelIndent(*indent - step);
        }
    } else if (key == u"IndentForward") {
        const std::optional<int> indent = box.selIndent();
        done = indent.has_value();
        if (done)
            box.setSelIndent(*indent + step);
    } else if (key == u"OffsetUp" || key == u"OffsetDown") {
        const std::optional<int> offset = box.selCharOffset();
        done = offset.has_value();
        // The offset is cumulative: two OffsetUp commands from 0 give 40, and one OffsetDown then
        // gives 20.
        if (done)
            box.setSelCharOffset(*offset + (key == u"OffsetUp" ? OffsetStep : -OffsetStep));
    } else
        return SituationFormatResult::NotAKey;

    // A cancelled colour dialog does not come through here, since done is still true; its result
    // is returned below without a message.
    if (!done) {
        platform::MsgBox(QStringLiteral("Unknown error in editing text."), platform::vbOKOnly, QStringLiteral("Orvex"));
        return SituationFormatResult::Failed;
    }
    return result;
}

void SelectAroundCaret(RichTextBox& box, QStringView stops)
{
    const QString text = box.text();
    // The clamps keep both ends inside the text and end at or after start, so the scans below
    // cannot index outside it.
    int start = std::clamp(box.selStart(), 0, static_cast<int>(text.size()));
    int end = std::clamp(box.selStart() + box.selLength(), start, static_cast<int>(text.size()));
    // In "One. Two three." with the caret at 10 and the word stops, start goes back to 9 and end
    // forward to 14, which selects the five letters of "three".
    while (start > 0 && !stops.contains(text.at(start - 1)))
        --start;
    while (end < text.size() && !stops.contains(text.at(end)))
        ++end;
    box.setSelStart(start);
    box.setSelLength(end - start);
}

void MoveCaretForwardTo(RichTextBox& box, QStringView stops)
{
    const QString text = box.text();
    // The scan begins at the end of the selection, not at its start. With a stop character right
    // there, the position stays where it is; with no stop ahead, it runs to the end of the text.
    int position = std::clamp(box.selStart() + box.selLength(), 0, static_cast<int>(text.size()));
    while (position < text.size() && !stops.contains(text.at(position)))
        ++position;
    box.setSelStart(position);
}

bool HandleSituationShortcut(RichTextBox& box, int keyCode, int shift)
{
    if (keyCode != KeyS && keyCode != KeyW)
        return false;
    const QStringView stops = keyCode == KeyS ? SentenceStops : WordStops;
    // The modifiers are compared as a whole, so a combination other than these two returns false
    // and leaves the box alone.
    if (shift == CtrlMask)
        SelectAroundCaret(box, stops);
    else if (shift == CtrlShiftMask)
        MoveCaretForwardTo(box, stops);
    else
        return false;
    return true;
}

} // namespace document
