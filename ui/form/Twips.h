#pragma once

namespace tarvoline {

// 1440 twips make an inch; rounded to the nearest pixel at the given dots per inch, halves away
// from zero.
int TwipsToPixels(int twips, int dotsPerInch);

}  // namespace tarvoline
