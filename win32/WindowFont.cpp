/*
 * Creates the font for the screen's vertical density, then measures it in a screen DC; Place
 * compares the measured height of "0" with the designed one.
 */
#include "WindowFont.h"

#include "DensityScaling.h"
#include "WideText.h"

namespace kelbrin {

Bounds WindowFont::Place(const Bounds& described) const {
  return textHeight == kForm1.designTextHeight ? described : ScaleToTextHeight(described, textHeight);
}

WindowFont CreateWindowFont() {
  WindowFont result;
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A negative height asks for the character height, without internal leading.
  result.font.reset(CreateFontW(-WindowFontPixelHeight(pixelsPerInch), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, Widen(kForm1.fontFace).c_str()));
  // Without a font both heights stay 0; TForm1's constructor throws on the null handle.
  if (!result.font) return result;
  // Declared after result and so destroyed first: the font leaves the DC before result could
  // delete it.
  const WindowDc dc(nullptr, result.font.get());
  SIZE zero{};
  GetTextExtentPoint32W(dc.get(), L"0", 1, &zero);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  result.textHeight = zero.cy;
  result.lineHeight = metrics.tmHeight;
  return result;
}

}  // namespace kelbrin
