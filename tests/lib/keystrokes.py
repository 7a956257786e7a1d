"""Keys as the scripts press them into a window through desktop.Desktop, each
(modifiers, key name) as X keysyms: how a reader names them, pressing a
sequence, and the sequence that brings the focus to an input box from
anywhere by the window's own keyboard rules."""


def describe(keys):
    """KEYS as a reader names them: "Alt_L+a, Tab"."""
    return ", ".join("+".join(modifiers + (name,)) for modifiers, name in keys)


def press(desktop, keys):
    """Presses KEYS in turn, each once."""
    for modifiers, name in keys:
        desktop.key(modifiers, name)


def to_input_box(description, box):
    """Keys that bring the focus to the input box BOX, its text selected, from
    any control on any page. The page's accelerator shows the page, the
    box's; Ctrl+Tab and the accelerator again move a focus inside the page
    to its first tab stop, the box, and leave the tab strip, Kilép and the
    panel where they are; Tab takes those three into the page's tab cycle
    (the tab strip, the box, the page's button, Kilép). Twice more, and
    wherever the focus was, it is on the box. BOX must be its page's first
    tab stop."""
    controls = {control.name: control for control in description.controls}
    page = controls[controls[box].parent].accelerator
    to_first = [(("Control_L",), "Tab"), (("Alt_L",), page)]
    return [(("Alt_L",), page)] + to_first + ([((), "Tab")] + to_first) * 2


# Copies the whole text of the focused edit box, leaving it selected.
COPY_TEXT = [((), "Home"), (("Shift_L",), "End"), (("Control_L",), "c")]
