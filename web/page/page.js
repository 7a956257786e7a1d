// The page's script: it turns the browser's events into the rules' inputs, asks
// the module (kelbrin-page.js, PageExports.h) what to do, and carries the
// answers out with DOM calls. It decides nothing itself.
"use strict";

(function () {
  const kTabStrip = "PageControl1";
  const $ = (id) => document.getElementById(id);

  // Where the page cannot run, its window stays inert and gives way to the message.
  function Unable() {
    $("Form1").hidden = true;
    $("Needs").hidden = false;
  }
  if (typeof WebAssembly !== "object" || typeof KelbrinPage !== "function") return Unable();

  // The texts the solve operations read and set, through the module's callbacks.
  const texts = {
    controlText: (name) => ($(name).tagName === "INPUT" ? $(name).value : $(name).textContent),
    setControlText: (name, text) => {
      if ($(name).tagName === "INPUT") $(name).value = text;
      else $(name).textContent = text;
    },
    // A label sizes itself to its new caption.
    fitLabel: (name) => {
      $(name).style.width = "max-content";
    },
    // A control's own element hidden or disabled, whatever its containers'
    // (PageExports.h's kStatusBits): the rules walk the containers themselves.
    controlStatus: (name) => {
      const element = $(name);
      if (!element) return 4;
      return (element.hidden ? 1 : 0) | (element.hasAttribute("disabled") ? 2 : 0);
    },
  };

  // Kept for the next visit without a network; a page opened from a file has none.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker.register("service-worker.js");
  }

  KelbrinPage(texts).then((module) => Start(module), Unable);

  function Start(module) {
    const types = (args) => args.map((a) => (typeof a === "number" ? "number" : "string"));
    const call = (name, ...args) => module.ccall(name, "string", types(args), args);
    const callNumber = (name, ...args) => module.ccall(name, "number", types(args), args);
    const page = {shown: "", pressed: "", closed: false, mark: "."};

    // The window's state as the rules see it.
    const ControlOf = (element) => {
      if (!element) return "";
      if (element.classList.contains("Tabs")) return kTabStrip;
      return element.closest(".Form") && element.id && !element.id.includes("-") ? element.id : "";
    };
    const Focused = () => ControlOf(document.activeElement);
    const ElementOf = (control) => (control === kTabStrip ? $(kTabStrip).querySelector(".Tabs") : $(control));

    function ShowPage(name) {
      page.shown = name;
      for (const tab of document.querySelectorAll(".Tab")) {
        const shown = tab.dataset.page === name;
        tab.setAttribute("aria-selected", String(shown));
        $(tab.dataset.page).hidden = !shown;
      }
      $(kTabStrip).querySelector(".Tabs").setAttribute("aria-activedescendant", name + "-tab");
    }

    function Focus(control, byKeyboard) {
      if (control !== Focused()) EndPress();
      const element = ElementOf(control);
      element.focus({preventScroll: true});
      if (byKeyboard && element.tagName === "INPUT") element.select();
      DrawDefault();
    }

    // The page-change rule, at the one place the page changes.
    function ChangePage(name) {
      const focus = call("kelbrin_focus_after_page_change", Focused(), page.shown, name);
      ShowPage(name);
      if (focus) Focus(focus, true);
    }

    function DrawDefault() {
      for (const button of document.querySelectorAll(".Form .Button")) {
        button.classList.toggle("Default", call("kelbrin_is_drawn_as_default", Focused(), page.shown,
                                                button.id) === "1");
      }
    }

    function EndPress() {
      if (page.pressed) $(page.pressed).classList.remove("Pressed");
      page.pressed = "";
    }

    function ClickButton(button) {
      if (button === page.pressed) EndPress();
      const answer = call("kelbrin_click_button", button, page.mark);
      if (answer === "Close") End();
      else if (answer.startsWith("Error\t")) ShowError(answer.slice("Error\t".length));
    }

    // The window closes where the browser lets a page close itself (an
    // installed app's window); elsewhere the program ends as closing would.
    function End() {
      page.closed = true;
      window.close();
      $("Form1").hidden = true;
      $("Ended").hidden = false;
    }

    // The error box: modal, its button keeps the focus, and after OK the focus
    // is where it was. A box raised while one is open waits for it.
    const box = {queue: [], returnTo: ""};
    function ShowError(text) {
      box.queue.push(text);
      if (!$("ErrorBox").open) ShowNextError();
    }
    function ShowNextError() {
      box.returnTo = box.returnTo || Focused();
      $("ErrorBoxText").textContent = box.queue.shift();
      $("ErrorBox").showModal();
      $("ErrorBoxOk").focus();
    }
    function CloseError() {
      $("ErrorBox").close();
      if (box.queue.length > 0) return ShowNextError();
      const returnTo = box.returnTo;
      box.returnTo = "";
      if (returnTo) Focus(returnTo, false);
    }

    // Every handler's edge: an error of this script is shown like any other.
    const Reporting = (handler) => (event) => {
      try {
        handler(event);
      } catch (error) {
        const message = String(error && error.message);
        ShowError(call("kelbrin_error_box_text", message, module.lengthBytesUTF8(message)).replace(/^Error\t/, ""));
      }
    };

    const kKeyCodes = {Tab: "Tab", Enter: "Enter", Escape: "Escape", ArrowLeft: "Left", ArrowRight: "Right",
                       ArrowUp: "Up", ArrowDown: "Down"};
    const kModifierBits = {shift: 1, ctrl: 2, alt: 4};

    // The typed character: the key's, but with Alt a letter key's own letter,
    // as macOS's Option gives another character for it ("ß" for S).
    function CharacterOf(event) {
      const letter = /^Key([A-Z])$/.exec(event.code);
      if (event.altKey && letter && !/^[a-z]$/i.test(event.key)) return letter[1].toLowerCase().codePointAt(0);
      return [...event.key].length === 1 ? event.key.codePointAt(0) : 0;
    }

    function OnKeyDown(event) {
      if ($("ErrorBox").open || page.closed) return;
      const code = kKeyCodes[event.key] || (CharacterOf(event) ? "Character" : "Other");
      const modifiers = (event.shiftKey ? kModifierBits.shift : 0) | (event.ctrlKey ? kModifierBits.ctrl : 0) |
                        (event.altKey ? kModifierBits.alt : 0);
      const [action, control] = call("kelbrin_decide_key", Focused(), page.shown, code,
                                     code === "Character" ? CharacterOf(event) : 0, modifiers,
                                     event.repeat ? 1 : 0).split("\t");
      if (action === "Error") throw new Error(control);
      if (action === "PassToControl") return PassToControl(event, code);
      event.preventDefault();
      if (action === "MoveFocus") Focus(control, true);
      else if (action === "SelectPage") ChangePage(control);
      else if (action === "Click") ClickButton(control);
      else if (action === "PressButton") PressButton(control);
    }

    // What the desktop's own controls do with a key passed to them: an edit box
    // types and moves its caret, the tab strip's Left and Right give the
    // neighbouring page; nothing else of the browser's takes the key.
    function PassToControl(event, code) {
      if (Focused() !== kTabStrip) {
        if ($(Focused()) && $(Focused()).tagName === "INPUT") return;
        event.preventDefault();
        return;
      }
      event.preventDefault();
      if (code !== "Left" && code !== "Right") return;
      const beside = call("kelbrin_tab_beside", page.shown, code === "Right" ? 1 : -1);
      if (beside) ChangePage(beside);
    }

    function PressButton(button) {
      page.pressed = button;
      $(button).classList.add("Pressed");
    }

    function OnKeyUp(event) {
      if (event.key !== " " || !page.pressed) return;
      event.preventDefault();
      ClickButton(page.pressed);
    }

    // A press of the mouse: the control under the pointer, and on the tab
    // strip the page whose tab it is.
    function OnMouseDown(event) {
      if (event.button !== 0 || page.closed) return;
      EndPress();
      const tab = event.target.closest(".Tab");
      const onStrip = tab || event.target.closest(".Tabs");
      const control = onStrip ? kTabStrip : ControlOf(event.target.closest("[id]:not([id*='-'])"));
      if (!control) return event.preventDefault();
      const [action, focus, shown] = call("kelbrin_decide_click", Focused(), page.shown, control,
                                          tab ? tab.dataset.page : "").split("\t");
      if (action === "Error") throw new Error(focus);
      // An edit box and a button take the focus themselves, and place the
      // caret or click on the release.
      if (action === "FocusEdit" || action === "PressButton") return;
      event.preventDefault();
      if (action === "SelectTab") {
        Focus(focus, false);
        if (shown) ChangePage(shown);
      }
    }

    // A button's click by the mouse; the keyboard's are the rules' (detail 0).
    // A label's click would focus the box it names, which the rules never do.
    function OnClick(event) {
      if (event.target.closest(".Form .Label")) event.preventDefault();
      const button = event.target.closest(".Form .Button");
      if (button && event.detail > 0) ClickButton(button.id);
    }

    // The dialog keeps the focus on its button: Tab would leave for the
    // browser's toolbar, and a press on the backdrop would take it off OK.
    function OnBoxKeyDown(event) {
      if (event.key === "Tab") event.preventDefault();
      if (event.key === "Enter" || event.key === " " || event.key === "Escape") {
        event.preventDefault();
        CloseError();
      }
    }

    // The scroll bars and the wheel by the window's rules: the document's own
    // scrolling shows the bars the rules give, and the wheel moves it as the
    // rules say.
    const wheel = {x: 0, y: 0};
    function ScrollBarThickness() {
      const probe = $("ScrollProbe");
      return probe.offsetWidth - probe.clientWidth;
    }
    // A newly focused control comes into view as the rules move the view,
    // whoever gave it the focus; the page's own focus calls never let the
    // browser scroll by its own measure.
    function ShowFocused(event) {
      const control = ControlOf(event.target);
      if (!control) return;
      const root = document.scrollingElement;
      // The tab strip shows its page control's place, as a desktop tab strip is its page control.
      const place = $(control).getBoundingClientRect();
      const showing = (position, visible, extent, start, length) =>
        callNumber("kelbrin_position_showing", position, visible, extent, Math.round(start + position),
                   Math.round(start + position + length));
      root.scrollLeft = showing(root.scrollLeft, root.clientWidth, $("Form1").offsetWidth, place.left, place.width);
      root.scrollTop = showing(root.scrollTop, root.clientHeight, $("Form1").offsetHeight, place.top, place.height);
    }
    function ShowScrollBars() {
      const bars = Number(callNumber("kelbrin_scroll_bars", document.documentElement.clientWidth + ScrollBarsShown().v,
                               document.documentElement.clientHeight + ScrollBarsShown().h, ScrollBarThickness()));
      document.documentElement.style.overflowX = bars & 1 ? "scroll" : "hidden";
      document.documentElement.style.overflowY = bars & 2 ? "scroll" : "hidden";
    }
    function ScrollBarsShown() {
      const root = document.documentElement;
      return {h: window.innerHeight - root.clientHeight, v: window.innerWidth - root.clientWidth};
    }
    function OnWheel(event) {
      event.preventDefault();
      const root = document.scrollingElement;
      const along = (turn, position, remainder, visible, extent) =>
        call("kelbrin_turn_wheel", position, remainder, turn, 3, visible, extent).split("\t").map(Number);
      if (event.wheelDeltaY) {
        [root.scrollTop, wheel.y] = along(-event.wheelDeltaY, root.scrollTop, wheel.y, root.clientHeight,
                                          $("Form1").offsetHeight);
      }
      if (event.wheelDeltaX) {
        [root.scrollLeft, wheel.x] = along(-event.wheelDeltaX, root.scrollLeft, wheel.x, root.clientWidth,
                                           $("Form1").offsetWidth);
      }
    }

    // The decimal mark: given in the page's address, else the browser's
    // language's; a change of language is the settings broadcast.
    function ReadDecimalMark() {
      page.mark = new URLSearchParams(location.search).get("decimal-mark") || call("kelbrin_user_decimal_mark");
    }

    ReadDecimalMark();
    window.addEventListener("languagechange", Reporting(ReadDecimalMark));
    document.addEventListener("keydown", Reporting(OnKeyDown), true);
    document.addEventListener("keyup", Reporting(OnKeyUp), true);
    document.addEventListener("mousedown", Reporting(OnMouseDown), true);
    document.addEventListener("click", Reporting(OnClick), true);
    document.addEventListener("focusin", Reporting(DrawDefault));
    document.addEventListener("focusin", Reporting(ShowFocused));
    document.addEventListener("wheel", Reporting(OnWheel), {passive: false});
    window.addEventListener("resize", Reporting(ShowScrollBars));
    $("ErrorBox").addEventListener("keydown", Reporting(OnBoxKeyDown));
    $("ErrorBox").addEventListener("cancel", (event) => event.preventDefault());
    $("ErrorBox").addEventListener("mousedown", (event) => {
      if (event.target !== $("ErrorBoxOk")) event.preventDefault();
    });
    $("ErrorBoxOk").addEventListener("click", Reporting(CloseError));
    $("Restart").addEventListener("click", () => location.reload());

    ShowPage($("Form1").dataset.activePage);
    ShowScrollBars();
    $("Form1").inert = false;
    Focus(call("kelbrin_first_focus", "", page.shown), true);
    document.documentElement.dataset.ready = "true";
    performance.mark("kelbrin-ready");
  }
})();
