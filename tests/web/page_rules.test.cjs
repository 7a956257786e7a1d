// The page's module under node: every row of the shared tables of cases
// (tests/form/*Cases.h, written as JSON by the build) through the exports the
// page's script calls, carried out as the page carries them out, the way
// tests/form/SimulatedWindow.h does for the rules alone.
//
// KELBRIN_PAGE_MODULE names the module's .js, KELBRIN_CASE_TABLES the tables.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const {test, before} = require("node:test");

const tables = JSON.parse(fs.readFileSync(process.env.KELBRIN_CASE_TABLES, "utf8"));
const kTabStrip = "PageControl1";
const kThicknesses = [4, 15, 30];

// The page's texts, as the module reads and sets them, and the controls it
// has hidden or disabled (PageExports.h's kStatusBits).
const page = {texts: new Map(), fitted: [], status: new Map()};
let kelbrin;
before(async () => {
  kelbrin = await require(process.env.KELBRIN_PAGE_MODULE)({
    controlText: (name) => page.texts.get(name),
    setControlText: (name, text) => page.texts.set(name, text),
    fitLabel: (name) => page.fitted.push(name),
    controlStatus: (name) => page.status.get(name) || 0,
  });
});

const types = (args) => args.map((a) => (typeof a === "number" ? "number" : "string"));
const call = (name, ...args) => {
  const answer = kelbrin.ccall(name, "string", types(args), args);
  assert.ok(!answer.startsWith("Error\t"), `${name}(${args.join(", ")}) failed: ${answer}`);
  return answer;
};

function StartTexts(changed = {}) {
  page.texts = new Map(Object.entries({...tables.windowTexts, ...changed}));
  page.fitted = [];
}

// The row's controls hidden or disabled; none for a row that names none.
function MakeUnavailable(made = []) {
  page.status = new Map(made.map(({control, hidden}) => [control, hidden ? 1 : 2]));
}

const Modifiers = (key) => (key.shift ? 1 : 0) | (key.ctrl ? 2 : 0) | (key.alt ? 4 : 0);
const DecideKey = (window, key) =>
  call("kelbrin_decide_key", window.focused, window.page, key.code, key.character, Modifiers(key),
       key.repeat ? 1 : 0).split("\t");

// A window as the page runs it: the page-change rule where the page changes,
// an edit box selecting its text only when the keyboard entered it, the tab
// strip's own Left and Right, and Space's press of a button.
class PageWindow {
  constructor(page, focused) {
    Object.assign(this, {page, focused, clicks: [], pressed: "", byKeyboard: false, windowMenu: false});
  }

  Focus(control, byKeyboard) {
    if (control !== this.focused) this.pressed = "";
    this.focused = control;
    this.byKeyboard = byKeyboard;
  }

  ChangePage(page) {
    const focus = call("kelbrin_focus_after_page_change", this.focused, this.page, page);
    this.page = page;
    if (focus) this.Focus(focus, true);
  }

  ClickButton(button) {
    if (button === this.pressed) this.pressed = "";
    this.clicks.push(button);
  }

  Give(stroke) {
    if (stroke.motion !== "Up") this.KeyDown(stroke);
    if (stroke.motion === "Type" || stroke.motion === "Up") this.KeyUp(stroke);
  }

  KeyDown(key) {
    const [action, control] = DecideKey(this, key);
    if (action === "MoveFocus") this.Focus(control, true);
    else if (action === "SelectPage") this.ChangePage(control);
    else if (action === "Click") this.ClickButton(control);
    else if (action === "PressButton") this.pressed = control;
    else if (action === "WindowMenu") this.windowMenu = true;
    else if (action === "PassToControl" && this.focused === kTabStrip) this.StepTab(key);
  }

  KeyUp(key) {
    if (key.code === "Character" && key.character === 0x20 && this.pressed) this.ClickButton(this.pressed);
  }

  StepTab(key) {
    if (key.code !== "Left" && key.code !== "Right") return;
    const beside = call("kelbrin_tab_beside", this.page, key.code === "Right" ? 1 : -1);
    if (beside) this.ChangePage(beside);
  }

  Press(click) {
    this.pressed = "";
    const [action, control, shown] = call("kelbrin_decide_click", this.focused, this.page, click.control,
                                          click.tab).split("\t");
    if (action === "SelectTab") {
      this.Focus(control, false);
      if (shown) this.ChangePage(shown);
    } else if (action === "FocusEdit") {
      this.Focus(control, false);
    } else if (action === "PressButton") {
      this.Focus(control, false);
      this.ClickButton(control);
    }
  }
}

const IsEdit = (control) => /^Edit\d+$/.test(control);

for (const row of tables.keyboard) {
  test(`keyboard: ${row.name}`, () => {
    MakeUnavailable(row.unavailable);
    const window = new PageWindow(row.page, row.focus);
    if (row.byToolkit) {
      for (const stroke of row.keys.filter((key) => key.motion !== "Up")) {
        assert.equal(DecideKey(window, stroke)[0], "PassToControl", "the toolkit's own key");
      }
      return;
    }
    let letGo = false;
    for (const stroke of row.keys) {
      if (stroke.motion === "Up" && !letGo && row.whileHeld) {
        assert.equal(window.pressed, row.whileHeld.pressed, "the button drawn pressed while the key is held");
        assert.deepEqual(window.clicks, row.whileHeld.clicks, "the clicks while the key is held");
      }
      letGo = letGo || stroke.motion === "Up";
      window.Give(stroke);
    }
    assert.equal(window.pressed, "", "no button is left pressed");
    assert.equal(window.windowMenu, row.windowMenu, "the window menu");
    assert.deepEqual(window.clicks, row.clicks, "the clicks");
    assert.equal(window.page, row.pageAfter, "the page");
    assert.equal(window.focused, row.focusAfter, "the focus");
    if (IsEdit(row.focusAfter)) {
      const texts = {...tables.windowTexts, ...tables.keyboardStartingTexts};
      assert.equal(window.byKeyboard && texts[row.focusAfter] !== "", row.selected, "the text selected");
    }
  });
}

for (const row of tables.mouse) {
  test(`mouse: ${row.name}`, () => {
    MakeUnavailable();
    const window = new PageWindow(row.page, row.focus);
    for (const step of row.steps) {
      if (step.key) window.Give(step.key);
      else window.Press(step.click);
    }
    assert.deepEqual(window.clicks, row.clicks, "the clicks");
    assert.equal(window.page, row.pageAfter, "the page");
    assert.equal(window.focused, row.focusAfter, "the focus");
  });
}

// The page clicks a solve button twice, as a user would: the second run
// writes the same texts, and fails again with the same box.
for (const row of tables.solve) {
  test(`solve: ${row.name}`, () => {
    StartTexts(row.inputs);
    for (const run of ["first", "second"]) {
      const answer = kelbrin.ccall("kelbrin_click_button", "string", ["string", "string"], [row.button, "."]);
      assert.equal(answer, row.boxText ? `Error\t${row.boxText}` : "Done", `the ${run} run's answer`);
      for (const [control, text] of Object.entries(row.outputs)) {
        assert.equal(page.texts.get(control), text, `${control} after the ${run} run`);
      }
      for (const [control, text] of Object.entries(row.inputs)) {
        assert.equal(page.texts.get(control), text, `${control} keeps what was typed`);
      }
    }
  });
}

// A conversion error is raised by a solve of the text it quotes; any other
// error's text is the page's report of its message. A start-up failure has
// no page to show it: the page says then that it cannot run.
for (const row of tables.errorBox.filter((row) => !row.atStartup)) {
  test(`error box: ${row.name}`, () => {
    const conversion = row.calcError && row.message.endsWith(" is not a valid floating point value");
    let answer;
    if (conversion) {
      const quoted = row.message.slice(1, row.message.lastIndexOf("' is not"));
      StartTexts({Edit14: quoted});
      answer = kelbrin.ccall("kelbrin_click_button", "string", ["string", "string"], ["Button4", "."]);
    } else {
      const length = kelbrin.lengthBytesUTF8(row.message);
      answer = kelbrin.ccall("kelbrin_error_box_text", "string", ["string", "number"], [row.message, length]);
      if (!answer.startsWith("Error\t")) answer = `Error\t${answer}`;
    }
    assert.equal(answer, `Error\t${row.text}`);
  });
}

const ScrollBars = (size, thickness) => {
  const bars = kelbrin.ccall("kelbrin_scroll_bars", "number", ["number", "number", "number"],
                            [size.width, size.height, thickness]);
  return {horizontal: (bars & 1) !== 0, vertical: (bars & 2) !== 0};
};

for (const row of tables.scroll) {
  test(`scroll bars: ${row.name}`, () => {
    for (const thickness of kThicknesses) {
      const bars = row.clientSizes.map((size) => ScrollBars(size, thickness)).at(-1);
      assert.deepEqual(bars, row.barsAfter, `with bars ${thickness} pixels thick`);
    }
  });
}

for (const row of tables.wheel) {
  test(`wheel: ${row.name}`, () => {
    const thickness = 15;
    const bars = ScrollBars(row.client, thickness);
    const visible = {
      x: row.client.width - (bars.vertical ? thickness : 0),
      y: row.client.height - (bars.horizontal ? thickness : 0),
    };
    const extent = {x: tables.contentExtent.width, y: tables.contentExtent.height};
    const view = {x: [0, 0], y: [0, 0]};
    for (const turn of row.turns) {
      const axis = turn.axis === "Vertical" ? "y" : "x";
      view[axis] = call("kelbrin_turn_wheel", view[axis][0], view[axis][1], turn.units, tables.wheelLinesPerNotch,
                        visible[axis], extent[axis]).split("\t").map(Number);
    }
    for (const axis of ["x", "y"]) {
      const along = row[axis];
      const expected = along.fromEnd ? extent[axis] - visible[axis] - along.pixels : along.pixels;
      assert.equal(view[axis][0], expected, `where the view stands along ${axis}`);
    }
  });
}

test("the decimal mark is the language's", () => {
  assert.equal(call("kelbrin_user_decimal_mark"), new Intl.NumberFormat().formatToParts(1.5)
                                                          .find((part) => part.type === "decimal").value);
});

// Every error stops at the exports' edge as the answer that names its box.
const kMisuses = [
  ["an unknown control", () => kelbrin.ccall("kelbrin_decide_click", "string", ["string", "string", "string", "string"],
                                             ["", "TabSheet3", "Edit99", ""]),
   "Error\tno control named Edit99."],
  ["an unknown key code", () => kelbrin.ccall("kelbrin_decide_key", "string",
                                              ["string", "string", "string", "number", "number", "number"],
                                              ["Edit14", "TabSheet3", "F13", 0, 0, 0]),
   "Error\tno key code named F13."],
  ["a decimal mark of two characters", () => kelbrin.ccall("kelbrin_click_button", "string", ["string", "string"],
                                                           ["Button4", ",,"]),
   "Error\tnot one character: ,,"],
];
for (const [name, misuse, answer] of kMisuses) {
  test(`misuse: ${name}`, () => assert.equal(misuse(), answer));
}

// A megabyte typed into the box, a thousand solves in a row: each gives its box,
// and the module's memory stops growing.
test("hostile texts and many solves", () => {
  const megabyte = "9".repeat(1 << 20) + "x";
  StartTexts({Edit14: megabyte});
  const answer = kelbrin.ccall("kelbrin_click_button", "string", ["string", "string"], ["Button4", "."]);
  assert.equal(answer, `Error\t'${megabyte}' is not a valid floating point value.`);
  StartTexts({Edit14: "100"});
  const memory = [];
  for (let i = 0; i < 1000; ++i) {
    assert.equal(kelbrin.ccall("kelbrin_click_button", "string", ["string", "string"], ["Button4", "."]), "Done");
    if (i === 10 || i === 999) memory.push(kelbrin.HEAPU8.length);
  }
  assert.equal(memory[1], memory[0], "the memory after a thousand solves");
});
