#!/usr/bin/python3
"""The page in real headless Chromium: the rows of the shared keyboard, mouse,
solve, scroll bar and wheel tables (written as JSON by the build) with real key and mouse events
over the DevTools protocol, never by calling the page's functions; what the
page shows is read back from its DOM. Each run of the page is in a tab, or in
an app window with --app.

    browser_test.py PAGE-DIRECTORY CASE-TABLES.json [--app] [--screenshots DIRECTORY]
"""

import argparse
import contextlib
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "lib"))
from checks import Failure, wait_for  # noqa: E402
from devtools import Chromium, serve  # noqa: E402

import websocket  # noqa: E402

TAB_STRIP = "PageControl1"
# How the DevTools connection ends when the page closes itself, whichever side notices first.
PAGE_CLOSED = (websocket.WebSocketConnectionClosedException, ConnectionError)
# The keys Chromium keeps for itself in a tab, which the page never sees there:
# a row with one of them leaves the page as it was. An app window passes them on.
KEPT_IN_TAB = [("Tab", False), ("Tab", True)]  # Ctrl+Tab, Ctrl+Shift+Tab


def kept_in_tab(stroke):
    return stroke["ctrl"] and not stroke["alt"] and (stroke["code"], stroke["shift"]) in KEPT_IN_TAB

KEYS = {"Tab": "Tab", "Enter": "Enter", "Escape": "Escape", "Left": "ArrowLeft", "Right": "ArrowRight",
        "Up": "ArrowUp", "Down": "ArrowDown"}
FOCUSED = "(e => e.classList.contains('Tabs') ? 'PageControl1' : e.id)(document.activeElement)"
SHOWN = "document.querySelector('.Tab[aria-selected=true]').dataset.page"


def js(value):
    return json.dumps(value)


class PageDriver:
    def __init__(self, browser, restart):
        self.browser = browser
        self.restart = restart  # a fresh browser, after the page closed its own
        self.closed = False

    def ended(self):
        """Whether "&Kilép" ended the program: the browser closed the page, or
        where it does not let a page close itself, the page shows it ended."""
        try:
            return self.closed or self.browser.evaluate("!document.getElementById('Ended').hidden")
        except PAGE_CLOSED:
            return True

    def start(self, page, focus, texts, unavailable=()):
        """The page loaded afresh, PAGE shown by a click on its tab, TEXTS set,
        the UNAVAILABLE controls hidden or disabled as a script does it, and
        FOCUS given the focus."""
        self.browser.load()
        self.click_on(f"{page}-tab")
        for control, text in texts.items():
            self.browser.evaluate(f"document.getElementById({js(control)}).value = {js(text)}")
        for made in unavailable:
            change = "hidden = true" if made["hidden"] else "toggleAttribute('disabled', true)"
            self.browser.evaluate(f"document.getElementById({js(made['control'])}).{change}")
        if focus:
            self.focus(focus)

    def focus(self, control):
        """CONTROL given the focus as a program gives it, the page left to
        bring it into view."""
        target = f"document.querySelector('#{TAB_STRIP} .Tabs')" if control == TAB_STRIP else \
            f"document.getElementById({js(control)})"
        self.browser.evaluate(f"{target}.focus({{preventScroll: true}})")

    def click_on(self, element_id, inset=None):
        """A click in the middle of the element, or INSET pixels inside its left edge."""
        box = self.browser.evaluate(f"(r => [r.left, r.top, r.width, r.height])"
                                    f"(document.getElementById({js(element_id)}).getBoundingClientRect())")
        if box is None:
            raise Failure(f"no element {element_id} on the page")
        left, top, width, height = box
        self.browser.click(left + (inset if inset is not None else width / 2), top + height / 2)

    def give(self, stroke):
        """A key of a row; none after the page has closed itself."""
        if self.closed:
            return
        key = KEYS.get(stroke["code"]) or chr(stroke["character"])
        try:
            self.browser.key(key, shift=stroke["shift"], ctrl=stroke["ctrl"], alt=stroke["alt"],
                             motion=stroke["motion"], repeat=stroke["repeat"])
        except PAGE_CLOSED:
            self.closed = True

    def shown(self):
        return self.browser.evaluate(SHOWN), self.browser.evaluate(FOCUSED)

    def text(self, control):
        return self.browser.evaluate(f"(e => e.tagName === 'INPUT' ? e.value : e.textContent)"
                                     f"(document.getElementById({js(control)}))")


def check(failures, row, what, expected, actual):
    if expected != actual:
        failures.append(f"{row}: {what}: expected {expected!r}, got {actual!r}")


def shown_after(driver, name, row, failures):
    """The page and the focus a keyboard or mouse row left, with its clicks
    checked by what they left: Button4's solution, the program ended by
    Button1 (then a fresh browser for the next row, and None)."""
    if "Button1" in row["clicks"]:
        check(failures, name, "the program ended", True, driver.ended())
        driver.browser, driver.closed = driver.restart(), False
        return None
    page, focus = driver.shown()
    check(failures, name, "the page", row["pageAfter"], page)
    check(failures, name, "the focus", row["focusAfter"], focus)
    check(failures, name, "Button4 clicked", "Button4" in row["clicks"], driver.text("Edit15") != "")
    return page, focus


def selection(driver):
    return driver.browser.evaluate("(e => [e.selectionStart, e.selectionEnd, e.value.length])(document.activeElement)")


def report(name, failures, before):
    print(f"{'FAIL' if len(failures) > before else 'ok'}: {name}", flush=True)


def keyboard_rows(driver, tables, failures, app):
    for row in tables["keyboard"]:
        if not app and any(kept_in_tab(stroke) for stroke in row["keys"]):
            row = dict(row, pageAfter=row["page"], focusAfter=row["focus"], clicks=[], selected=False)
        if row["windowMenu"]:
            continue  # a page has no window menu; the rules' answer is tested under node
        texts = dict(tables["keyboardStartingTexts"])
        driver.start(row["page"], row["focus"], texts, row["unavailable"])
        for stroke in row["keys"]:
            driver.give(stroke)
        name, before = f"keyboard: {row['name']}", len(failures)
        shown = shown_after(driver, name, row, failures)
        if shown and shown[1].startswith("Edit") and not row["byToolkit"]:
            start, end, length = selection(driver)
            check(failures, name, "the text selected", row["selected"], length > 0 and (start, end) == (0, length))
        report(name, failures, before)


def click_step(driver, click, inset):
    """A click where the tables say a driver clicks: a tab in its middle, an
    edit box just inside its left edge, a page or a group box inside its
    bottom right corner, anything else in its middle."""
    if click["tab"]:
        return driver.click_on(f"{click['tab']}-tab")
    box = driver.browser.evaluate(f"(r => [r.left, r.top, r.width, r.height])"
                                  f"(document.getElementById({js(click['control'])}).getBoundingClientRect())")
    left, top, width, height = box
    x, y = {"Middle": (left + width / 2, top + height / 2), "NearLeft": (left + inset, top + height / 2),
            "InnerCorner": (left + width - inset, top + height - inset)}[click["spot"]]
    driver.browser.click(x, y)


def mouse_rows(driver, tables, failures):
    for row in tables["mouse"]:
        name, before = f"mouse: {row['name']}", len(failures)
        driver.start(row["page"], row["focus"], tables["mouseStartingTexts"])
        for step in row["steps"]:
            if "key" in step:
                driver.give(step["key"])
            elif not driver.closed:
                try:
                    click_step(driver, step["click"], tables["spotInset"])
                except PAGE_CLOSED:
                    driver.closed = True
        shown = shown_after(driver, name, row, failures)
        if shown and shown[1].startswith("Edit"):
            focus = shown[1]
            start, end, _ = selection(driver)
            check(failures, name, "nothing selected", start, end)
            last = row["steps"][-1]
            if "click" in last and last["click"]["control"] == focus:
                check(failures, name, "the caret where the click was", 0, start)
        report(name, failures, before)


def bars_shown(browser):
    horizontal, vertical = browser.evaluate("[innerHeight - document.documentElement.clientHeight, "
                                            "innerWidth - document.documentElement.clientWidth]")
    return {"horizontal": horizontal > 0, "vertical": vertical > 0}


def scroll_rows(driver, tables, failures):
    driver.browser.load()
    for row in tables["scroll"]:
        name, before = f"scroll bars: {row['name']}", len(failures)
        for size in row["clientSizes"]:
            driver.browser.resize(size["width"], size["height"])
        check(failures, name, "the bars", row["barsAfter"], bars_shown(driver.browser))
        report(name, failures, before)


# Chromium gives a page one notch (wheelDeltaY 120) for each turn it is sent,
# whatever its size: the rows with parts of a notch do not run here.
NOTCH_PIXELS = 100


def wheel_rows(driver, tables, failures):
    for row in (row for row in tables["wheel"] if row["notchByNotch"]):
        name, before = f"wheel: {row['name']}", len(failures)
        driver.browser.resize(row["client"]["width"], row["client"]["height"])
        driver.start("TabSheet3", row["focus"], {})
        # The pointer on the control's part in view: its middle, or for the
        # page, inside the bottom right corner of what shows of it.
        left, top, right, bottom = driver.browser.evaluate(
            f"(r => [r.left, r.top, Math.min(r.right, document.documentElement.clientWidth), "
            f"Math.min(r.bottom, document.documentElement.clientHeight)])"
            f"(document.getElementById({js(row['pointer'])}).getBoundingClientRect())")
        inset = tables["spotInset"]
        x, y = (right - inset, bottom - inset) if row["pointer"] == "TabSheet3" else \
            ((left + right) / 2, (top + bottom) / 2)
        for turn in row["turns"]:
            delta = turn["units"] / 120 * NOTCH_PIXELS
            driver.browser.wheel(x, y, delta if turn["axis"] == "Horizontal" else 0,
                                 delta if turn["axis"] == "Vertical" else 0)
        driver.browser.settle()
        view = driver.browser.evaluate("(e => [e.scrollLeft, e.scrollTop, e.scrollWidth - e.clientWidth, "
                                       "e.scrollHeight - e.clientHeight])(document.scrollingElement)")
        for axis, position, last in (("x", view[0], view[2]), ("y", view[1], view[3])):
            along = row[axis]
            check(failures, name, f"where the view stands along {axis}",
                  last - along["pixels"] if along["fromEnd"] else along["pixels"], position)
        check(failures, name, "the page and the focus", ("TabSheet3", row["focus"]), driver.shown())
        report(name, failures, before)
    driver.browser.resize(driver.browser.width, driver.browser.height)


def view_of(browser):
    """Where the view stands and where it can stand last, along x and y."""
    return browser.evaluate("(e => [e.scrollLeft, e.scrollTop, e.scrollWidth - e.clientWidth, "
                            "e.scrollHeight - e.clientHeight])(document.scrollingElement)")


def scroll_into_view_rows(driver, tables, failures):
    for row in tables["scrollIntoView"]:
        name, before = f"scroll into view: {row['name']}", len(failures)
        driver.browser.resize(row["client"]["width"], row["client"]["height"])
        driver.start("TabSheet3", "", {})
        _, _, last_x, last_y = view_of(driver.browser)
        position = {axis: last - row[axis]["pixels"] if row[axis]["fromEnd"] else row[axis]["pixels"]
                    for axis, last in (("x", last_x), ("y", last_y))}
        driver.browser.evaluate(f"document.activeElement.blur(); "
                                f"document.scrollingElement.scrollTo({position['x']}, {position['y']})")
        # The control's place: the tab strip's is its page control's.
        box = driver.browser.evaluate(f"(r => [r.left + scrollX, r.top + scrollY, r.right + scrollX, "
                                      f"r.bottom + scrollY])(document.getElementById({js(row['focus'])})"
                                      f".getBoundingClientRect())")
        width, height = driver.browser.evaluate("[document.scrollingElement.clientWidth, "
                                                "document.scrollingElement.clientHeight]")
        driver.focus(row["focus"])
        view = view_of(driver.browser)
        for axis, shown, before_at, start, end, visible, at in (
                ("x", row["across"], position["x"], box[0], box[2], width, view[0]),
                ("y", row["down"], position["y"], box[1], box[3], height, view[1])):
            expected = {"Unmoved": before_at, "FromStart": round(start), "ToEnd": round(end) - visible}[shown]
            check(failures, name, f"where the view stands along {axis}", expected, at)
        report(name, failures, before)
    driver.browser.resize(driver.browser.width, driver.browser.height)


def box_keeps_the_focus(driver, name, button, failures):
    """The box is modal and its button keeps the focus: Tab, which would leave
    for the browser's toolbar, and a press on the window behind it change
    nothing."""
    driver.browser.key("Tab")
    check(failures, name, "the focus after Tab in the box", "ErrorBoxOk", driver.shown()[1])
    driver.click_on(button)
    check(failures, name, "the focus after a click behind the box", "ErrorBoxOk", driver.shown()[1])
    check(failures, name, "the box after a click behind it", True,
          driver.browser.evaluate("document.getElementById('ErrorBox').open"))


def solve_rows(driver, tables, failures):
    for row in tables["solve"]:
        name, before = f"solve: {row['name']}", len(failures)
        driver.start(row["page"], row["button"], row["inputs"])
        for run in ("mouse", "Space"):
            if run == "mouse":
                driver.click_on(row["button"])
            else:
                driver.browser.key(" ")
            box_open = driver.browser.evaluate("document.getElementById('ErrorBox').open")
            check(failures, name, f"the box after the {run} click", bool(row["boxText"]), box_open)
            if box_open:
                check(failures, name, "the box's text", row["boxText"], driver.text("ErrorBoxText"))
                box_keeps_the_focus(driver, name, row["button"], failures)
                driver.browser.key("Enter")
                check(failures, name, "the box closed by Enter", False,
                      driver.browser.evaluate("document.getElementById('ErrorBox').open"))
            check(failures, name, f"the focus after the {run} click", row["button"], driver.shown()[1])
            for control, text in row["outputs"].items():
                check(failures, name, f"{control} after the {run} click", text, driver.text(control))
        report(name, failures, before)


def offline_start(driver, server, failures):
    """After a first visit, the page opens and solves with the server gone."""
    name, before = "offline start after a first visit", len(failures)
    driver.browser.load()
    wait_for("service worker controlling the page",
             lambda: driver.browser.evaluate("navigator.serviceWorker.controller !== null"), 20)
    server.shutdown()
    server.server_close()
    driver.start("TabSheet3", "Edit14", {"Edit14": "100"})
    driver.click_on("Button4")
    check(failures, name, "Edit15 solved offline", "13.6509716980849", driver.text("Edit15"))
    report(name, failures, before)


# Where the page cannot run: scripts off, or WebAssembly gone before the page's scripts start.
CANNOT_RUN = {
    "scripts off": ("Emulation.setScriptExecutionDisabled", {"value": True}),
    "WebAssembly off": ("Page.addScriptToEvaluateOnNewDocument", {"source": "delete globalThis.WebAssembly"}),
}


def cannot_run(start_browser, failures):
    """Where the page cannot run it says that it needs scripts and
    WebAssembly, and its window, drawn before any script, takes no input."""
    for how, (method, params) in CANNOT_RUN.items():
        name, before = f"the page with {how}", len(failures)
        browser = start_browser()
        browser.send(method, **params)
        browser.send("Page.navigate", url=browser.url)
        wait_for("the page loaded", lambda: browser.evaluate("document.readyState === 'complete'"), 20)
        check(failures, name, "the message shown", True,
              browser.evaluate("[...document.querySelectorAll('.Needs')].some(e => e.offsetHeight > 0)"))
        typed = browser.evaluate("document.getElementById('Edit14').value")
        PageDriver(browser, None).click_on("Edit14")
        browser.key("7")
        check(failures, name, "Edit14 after a click and a key", typed,
              browser.evaluate("document.getElementById('Edit14').value"))
        report(name, failures, before)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", type=Path)
    parser.add_argument("tables", type=Path)
    parser.add_argument("--app", action="store_true", help="in an app window (--app=URL), not a tab")
    parser.add_argument("--screenshots", type=Path, help="a screenshot of each page into this folder")
    options = parser.parse_args()
    tables = json.loads(options.tables.read_text(encoding="utf-8"))
    server, url = serve(options.page)
    failures = []
    with contextlib.ExitStack() as browsers:
        def start_browser():
            return browsers.enter_context(Chromium(url, app=options.app))

        try:
            driver = PageDriver(start_browser(), start_browser)
            browser = driver.browser
            if options.screenshots:
                options.screenshots.mkdir(parents=True, exist_ok=True)
                for page in ("TabSheet1", "TabSheet2", "TabSheet3"):
                    driver.start(page, TAB_STRIP, {})
                    browser.screenshot(options.screenshots / f"{page}.png")
            keyboard_rows(driver, tables, failures, options.app)
            mouse_rows(driver, tables, failures)
            solve_rows(driver, tables, failures)
            scroll_rows(driver, tables, failures)
            wheel_rows(driver, tables, failures)
            scroll_into_view_rows(driver, tables, failures)
            cannot_run(start_browser, failures)
            offline_start(driver, server, failures)
        finally:
            server.shutdown()
    for failure in failures:
        print(f"FAILED {failure}")
    names = ("keyboard", "mouse", "solve", "scroll", "wheel", "scrollIntoView")
    rows = sum(len(tables[table]) for table in names)
    print(f"browser: {len(failures)} failed checks over the {', '.join(names)} tables ({rows} rows)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
