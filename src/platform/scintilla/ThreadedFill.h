#pragma once

// Qt's raster engine hands a fill of this many spans or more (the rows of a
// filled area, or the pixels of a patterned or translucent outline) to its
// thread pool, which costs ten times the fill itself. Korvo paints tall or
// wide things in bands narrower than that.
constexpr int kThreadedFillSpans = 96;
constexpr int kUnthreadedBand = kThreadedFillSpans - 1;
