// Writes the window as a web page from the window description: the page's HTML
// with every control an element whose id is its name, nested as in the
// description, and a style sheet with each control's designed place and size
// in CSS pixels. The look of each class of control is web/page/page.css, and
// web/page/page.js carries the rules out on these elements: neither types a
// place, a size, a caption or a text again.
//
// Usage: kelbrin-page-html INDEX.html PLACES.css FONT.woff2
//
// FONT.woff2 is the window font's file beside the page, which the page asks
// for at once.

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ApplicationTitle.h"
#include "FormDescription.h"
#include "FormMetrics.h"

namespace kelbrin {
namespace {

// What the page says where it cannot run: scripts or WebAssembly are off.
// What the page shows once "&Kilép" ended the program where the browser keeps
// the page open, and its way to start again.
constexpr std::string_view kEnded = "A program befejeződött.";
constexpr std::string_view kRestart = "Újraindítás";

constexpr std::string_view kNeedsScripts =
    "Ez az oldal csak bekapcsolt JavaScripttel és WebAssemblyvel működik. Kapcsolja be őket, majd töltse be újra "
    "az oldalt.";

// The tab strip's height, and the border around the page control's display
// area; a page lies inside the border, kPageTopBelowDisplayArea lower.
constexpr int kTabStripHeight = 20;
constexpr int kDisplayBorder = 2;

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The page the window shows first is written shown, its tab selected, so that
// the browser draws the window before the script has run.
bool IsActivePage(const FormControl& page) { return page.name == kForm1.activePage; }

size_t Utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// A caption drawn as the desktop draws it: its marked character underlined,
// "&&" one ampersand. Of several marks the last one counts, as it does for
// the accelerator itself.
std::string CaptionHtml(std::string_view caption) {
  size_t marked = std::string_view::npos;
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    ++i;  // the character after "&" is consumed either way
    if (caption[i] != '&') marked = i;
  }
  std::string html;
  for (size_t i = 0; i < caption.size();) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    const size_t length = std::min(Utf8Length(static_cast<unsigned char>(caption[i])), caption.size() - i);
    const std::string character = Escaped(caption.substr(i, length));
    html += i == marked ? "<u>" + character + "</u>" : character;
    i += length;
  }
  return html;
}

std::string ChildrenHtml(std::string_view parent, const std::string& indent);

std::string ControlHtml(const FormControl& control, const std::string& indent) {
  const std::string id = std::string(control.name);
  const std::string children = ChildrenHtml(control.name, indent + "  ");
  switch (control.kind) {
    case ControlClass::Label: {
      const std::string target = control.labelFor.empty() ? "" : " for=\"" + std::string(control.labelFor) + "\"";
      return indent + "<label id=\"" + id + "\" class=\"Label\"" + target + ">" + CaptionHtml(control.text) +
             "</label>\n";
    }
    case ControlClass::Edit:
      return indent + "<input id=\"" + id + "\" class=\"Edit\" type=\"text\" value=\"" + Escaped(control.text) +
             "\" spellcheck=\"false\" autocomplete=\"off\"" + (control.readOnly ? " readonly" : "") + ">\n";
    case ControlClass::Button:
      return indent + "<button id=\"" + id + "\" class=\"Button\" type=\"button\">" + CaptionHtml(control.text) +
             "</button>\n";
    case ControlClass::GroupBox:
      return indent + "<div id=\"" + id + "\" class=\"GroupBox\" role=\"group\" aria-labelledby=\"" + id +
             "-caption\">\n" + indent + "  <span id=\"" + id + "-caption\" class=\"Caption\">" +
             CaptionHtml(control.text) + "</span>\n" + children + indent + "</div>\n";
    case ControlClass::Panel:
      return indent + "<div id=\"" + id + "\" class=\"Panel\" tabindex=\"-1\">" + CaptionHtml(control.text) +
             "</div>\n";
    case ControlClass::TabSheet:
      return indent + "<div id=\"" + id + "\" class=\"TabSheet\" role=\"tabpanel\" aria-labelledby=\"" + id + "-tab\"" +
             (IsActivePage(control) ? "" : " hidden") + ">\n" + children + indent + "</div>\n";
    case ControlClass::PageControl: {
      std::string tabs;
      for (const FormControl& page : kFormControls) {
        if (page.parent != control.name || page.kind != ControlClass::TabSheet) continue;
        tabs += indent + "    <div id=\"" + std::string(page.name) + "-tab\" class=\"Tab\" role=\"tab\" data-page=\"" +
                std::string(page.name) + "\" aria-controls=\"" + std::string(page.name) + "\" aria-selected=\"" +
                (IsActivePage(page) ? "true" : "false") + "\">" + CaptionHtml(page.text) + "</div>\n";
      }
      return indent + "<div id=\"" + id + "\" class=\"PageControl\">\n" + indent +
             "  <div class=\"Tabs\" role=\"tablist\" tabindex=\"-1\">\n" + tabs + indent + "  </div>\n" + indent +
             "  <div class=\"DisplayArea\"></div>\n" + children + indent + "</div>\n";
    }
  }
  throw std::invalid_argument("a control class the page cannot draw");
}

std::string ChildrenHtml(std::string_view parent, const std::string& indent) {
  std::string html;
  for (const FormControl& control : kFormControls)
    if (control.parent == parent) html += ControlHtml(control, indent);
  return html;
}

// The one page: the window, the error box, and what shows where it cannot run.
// The window is drawn at once but inert, taking no input until the script has
// started on the module, so that where scripts or WebAssembly are off nothing
// seems to work that cannot; the window font, `font`, is asked for with the
// page rather than once the first text is laid out, and the scripts are
// deferred, so that neither holds up the first drawing.
std::string PageHtml(std::string_view font) {
  return "<!DOCTYPE html>\n"
         "<html lang=\"hu\">\n"
         "<head>\n"
         "<meta charset=\"utf-8\">\n"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; script-src 'self' "
         "'wasm-unsafe-eval'; style-src 'self'; object-src 'none'; base-uri 'none'\">\n"
         "<meta name=\"viewport\" content=\"width=device-width\">\n"
         "<title>" +
         Escaped(kForm1.caption) +
         "</title>\n"
         "<link rel=\"stylesheet\" href=\"page.css\">\n"
         "<link rel=\"stylesheet\" href=\"places.css\">\n"
         "<link rel=\"preload\" href=\"" +
         Escaped(font) +
         "\" as=\"font\" type=\"font/woff2\" crossorigin>\n"
         "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         "<link rel=\"icon\" href=\"kelbrin.svg\">\n"
         "</head>\n"
         "<body>\n"
         "<noscript><p class=\"Needs\">" +
         Escaped(kNeedsScripts) +
         "</p></noscript>\n"
         "<p id=\"Needs\" class=\"Needs\" hidden>" +
         Escaped(kNeedsScripts) +
         "</p>\n"
         "<div id=\"" +
         std::string(kFormName) + "\" class=\"Form\" data-active-page=\"" + std::string(kForm1.activePage) +
         "\" inert>\n" + ChildrenHtml(kFormName, "  ") +
         "</div>\n"
         "<div id=\"Ended\" class=\"Ended\" hidden><p>" +
         Escaped(kEnded) + "</p><button id=\"Restart\" type=\"button\">" + Escaped(kRestart) +
         "</button></div>\n"
         "<div id=\"ScrollProbe\" aria-hidden=\"true\"></div>\n"
         "<dialog id=\"ErrorBox\" role=\"alertdialog\" aria-labelledby=\"ErrorBoxCaption\" "
         "aria-describedby=\"ErrorBoxText\">\n"
         "  <div id=\"ErrorBoxCaption\" class=\"Caption\">" +
         Escaped(kApplicationTitle) +
         "</div>\n"
         "  <div class=\"Message\"><span class=\"Icon\" aria-hidden=\"true\"></span><p id=\"ErrorBoxText\"></p></div>\n"
         "  <button id=\"ErrorBoxOk\" class=\"Button\" type=\"button\">OK</button>\n"
         "</dialog>\n"
         "<script src=\"kelbrin-page.js\" defer></script>\n"
         "<script src=\"page.js\" defer></script>\n"
         "</body>\n"
         "</html>\n";
}

std::string Px(int value) { return std::to_string(value) + "px"; }

std::string PlaceCss(std::string_view selector, const Bounds& bounds) {
  return std::string(selector) + " { left: " + Px(bounds.left) + "; top: " + Px(bounds.top) +
         "; width: " + Px(bounds.width) + "; height: " + Px(bounds.height) + "; }\n";
}

// Where a page lies in its page control: inside the display area's border.
Bounds PageBounds(const FormControl& pageControl) {
  const int top = kTabStripHeight + kDisplayBorder + kPageTopBelowDisplayArea;
  return {kDisplayBorder, top, pageControl.bounds.width - 2 * kDisplayBorder,
          pageControl.bounds.height - top - kDisplayBorder};
}

// The controls' places; the look of each class is the page's own style sheet.
std::string PlacesCss() {
  std::string css = PlaceCss("#" + std::string(kFormName), {0, 0, kContentExtent.width, kContentExtent.height});
  for (const FormControl& control : kFormControls) {
    const std::string selector = "#" + std::string(control.name);
    css += PlaceCss(selector,
                    control.kind == ControlClass::TabSheet ? PageBounds(ControlNamed(control.parent)) : control.bounds);
  }
  css += ".Tabs { height: " + Px(kTabStripHeight) + "; }\n";
  css += ".DisplayArea { top: " + Px(kTabStripHeight) + "; border-width: " + Px(kDisplayBorder) + "; }\n";
  css += ":root { --font-pixel-height: " + Px(kForm1.fontPixelHeight) + "; }\n";
  return css;
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace
}  // namespace kelbrin

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kelbrin-page-html INDEX.html PLACES.css FONT.woff2\n";
    return 2;
  }
  try {
    kelbrin::Write(argv[1], kelbrin::PageHtml(argv[3]));
    kelbrin::Write(argv[2], kelbrin::PlacesCss());
  } catch (const std::exception& error) {
    std::cerr << "kelbrin-page-html: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
