// The small pieces every chart on a picture is drawn with, in one place so that each chart module and
// each new chart takes the same rules: text placed by its top-left corner, an item's name, a data value
// as a number, the top of a value scale, text sizes as lengths and a position rounded to a pixel.
// Chart modules keep their own constants and layouts; these carry no chart's layout.
#pragma once

#include <platform/core/Variant.h>
#include <platform/drawing/Canvas.h>

#include <QString>

#include <cstddef>

namespace common::chart {

// Prints text with its top-left corner at (left, top) of the picture's current scale, ending like a
// plain Print (the position goes to the next line) unless told to keep it after the text. A position
// that is not finite (a scale divided by nothing) prints nothing and leaves the position.
void printAt(platform::Canvas& pic, double left, double top, const QString& text,
             platform::PrintEnd end = platform::PrintEnd::NewLine);

// Name k of a chart's name array: element k names item (or series) k and element 0 is not used, as
// every chart's callers fill it; an index outside the array names nothing.
template <class Names>
QString nameAt(const Names& names, int k)
{
    return k >= 0 && static_cast<std::size_t>(k) < static_cast<std::size_t>(names.size()) ? names[k] : QString();
}

// Data(i, j) as a number; Empty and missing elements count as 0.
double number(const platform::VariantArray& data, int i, int j);

// How far a chart's scale reaches above its largest value.
enum class Headroom {
    None,      // the largest value as it is: the priority charts' axis maximum
    TenPercent // 1.1 times it, as a Double: the weight charts' scale top
};

// The largest Data(i, j), i = 1 .. rows, j = 1 .. cols (row-major, Empty and missing as 0), never less than
// the integer 0 it starts from, with the headroom.
platform::Variant MaxValue(int rows, int cols, const platform::VariantArray& data, Headroom headroom);

// Text sizes as lengths, whichever way the scale runs.
double widthOf(const platform::Canvas& pic, const QString& text);
double heightOf(const platform::Canvas& pic, const QString& text);

// A pixel coordinate rounded half to the even neighbour, as the classic graphics calls rounded, and kept
// within what a pixel position can hold; a position that is not finite gives 0.
int pixelOf(double v);

} // namespace common::chart
