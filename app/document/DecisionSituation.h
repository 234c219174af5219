// The editing commands of the decision situation, the rich text of the "Decision Settings" tab: the font
// name and size lists, the formatting toolbar's keys and the selection shortcuts. Each acts on the box's
// selection; the document window marks its document modified for every command the user gives.
#pragma once

#include <platform/richtext/RichTextBox.h>

#include <QString>
#include <QStringView>

#include <optional>

namespace document {

// The font lists' entries by position: "Times New Roman", "Arial", "MS Sans Serif"; and 8 to 24 points
// in steps of 2. Other positions have none.
std::optional<QString> SituationFontName(int position);
std::optional<int> SituationFontSize(int position);

// Applies the entry at `position` to the selection; false (nothing changed) for a position without one.
bool ApplySituationFontName(platform::RichTextBox& box, int position);
bool ApplySituationFontSize(platform::RichTextBox& box, int position);

// How far the indent buttons move a paragraph: 220 twips scaled by the box's right margin over its width
// when a right margin is set, else 220.
double SituationIndentStep(const platform::RichTextBox& box);

// What a formatting key did.
enum class SituationFormatResult {
    Applied,
    NotAKey,   // the key is none of the toolbar's: nothing happens
    Cancelled, // the colour dialog was cancelled: nothing changes and nothing is shown
    Failed,    // the selection has no single value to change (mixed formats): "Unknown error in editing text."
};

// The formatting toolbar's action for `key` ("FontBold", "FontColor", "IndentBack" ...) on the selection.
// A failure shows its message here; the result tells the caller whether the text changed.
SituationFormatResult ApplySituationFormat(platform::RichTextBox& box, const QString& key);

// The selection shortcuts: Ctrl+S selects the sentence around the caret, Ctrl+W the word; with Shift they
// move the caret forward to the sentence's or the word's end. True when the key was one of them.
bool HandleSituationShortcut(platform::RichTextBox& box, int keyCode, int shift);

// The selection extended backward and forward up to, not including, the nearest characters of `stops`.
void SelectAroundCaret(platform::RichTextBox& box, QStringView stops);
// The caret moved forward up to, not including, the next character of `stops`, selecting nothing.
void MoveCaretForwardTo(platform::RichTextBox& box, QStringView stops);

} // namespace document
