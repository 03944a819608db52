#pragma once

namespace tarvoline {

// The layouts name two Windows faces; they resolve to the IPA Gothic fonts. The default font is
// the proportional face at 9 pt, the one the layouts' widths were made for: a wider face clips
// captions such as "今回は作成しない" in their boxes. Call once the application exists.
void UseJapaneseFonts();

}  // namespace tarvoline
