"""The windows on an X display with a window manager, seen and driven from
outside through the X server, as a user's desktop would: which windows are
managed, under which title and for which process, where they and their frames
are, asking one to close as the window manager's close button does, resizing
one as a drag of its frame does, keys, typed texts and clicks through XTEST,
the text on the clipboard, and whether a window still answers a ping.

Windows are named by their ids. Each question about them goes over a
connection of its own: a window can vanish between two questions, and the X
error that answers then would leave a shared connection out of step with its
replies. Input (keys, clicks, requests to the window manager, close requests)
and the answers to pings go over one connection, opened when first needed and
closed with `close()` (or at the end of a `with` block). Each input is sent
once, and waited on until the server has read it: a server that sees a client
hang up drops what it has not yet read from it."""

import collections
import subprocess
import time
from contextlib import contextmanager

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

# A window the window manager manages: its id, the process that owns it (None
# when the window does not say) and its title.
ManagedWindow = collections.namedtuple("ManagedWindow", "id pid title")


@contextmanager
def connection_to(name):
    connection = display.Display(name)
    try:
        yield connection
    finally:
        connection.close()


def send_client_message(connection, window_id, kind, data, to_root=False, onerror=None):
    """Sends the client message KIND with DATA to the window, or to the window
    manager about it through the root window; an X error that answers it goes
    to ONERROR."""
    window = connection.create_resource_object("window", window_id)
    event = protocol.event.ClientMessage(window=window, client_type=connection.intern_atom(kind), data=(32, data))
    if to_root:
        connection.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask,
                                            onerror=onerror)
    else:
        window.send_event(event, event_mask=0, onerror=onerror)
    connection.flush()


def keysym_of(character):
    """The X keysym of a character: Latin-1's are their own code points, every
    other character is 0x1000000 plus its code point."""
    code = ord(character)
    return code if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF else 0x1000000 + code


def screen_geometry(connection, window):
    place = connection.screen().root.translate_coords(window, 0, 0)
    size = window.get_geometry()
    return place.x, place.y, size.width, size.height


def focus_and_ancestors(connection):
    """The window that holds the keyboard focus and each of its ancestors below
    the root, nearest first; none when the focus is on no window (None and
    PointerRoot are numbers), and no more once one of them is gone."""
    window, root = connection.get_input_focus().focus, connection.screen().root
    try:
        while not isinstance(window, int) and window.id != root.id:
            yield window
            window = window.query_tree().parent
    except error.BadWindow:  # gone meanwhile
        return


class Desktop:
    def __init__(self, name):
        self.name = name
        self.input = None
        self.stamp = 0  # of the last ping
        self.typed = {}  # the key of each character bound by bind_characters: (keycode, with Shift)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        if self.input is not None:
            self.input.close()
            self.input = None

    # Reading ------------------------------------------------------------------

    def windows(self):
        """Every window the window manager manages, as ManagedWindow."""
        found = []
        with connection_to(self.name) as connection:
            atom = connection.intern_atom
            clients = connection.screen().root.get_full_property(atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
            for window_id in clients.value if clients else []:
                window = connection.create_resource_object("window", window_id)
                try:
                    owner = window.get_full_property(atom("_NET_WM_PID"), X.AnyPropertyType)
                    title = window.get_full_property(atom("_NET_WM_NAME"), X.AnyPropertyType)
                except Exception:  # gone meanwhile
                    continue
                found.append(ManagedWindow(window_id, owner.value[0] if owner else None,
                                           title.value.decode(errors="replace") if title else ""))
        return found

    def titled(self, title):
        """The ids of the managed windows titled exactly TITLE."""
        return {window.id for window in self.windows() if window.title == title}

    def geometry(self, window_id):
        """(x, y, width, height) of the window itself on the screen."""
        with connection_to(self.name) as connection:
            return screen_geometry(connection, connection.create_resource_object("window", window_id))

    def frame_geometry(self, window_id):
        """(x, y, width, height) on the screen of the frame the window manager put the window in."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            return screen_geometry(connection, window.query_tree().parent)

    def states(self, window_id):
        """The names of the window's _NET_WM_STATE atoms, such as _NET_WM_STATE_HIDDEN;
        none once the window is gone."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            try:
                states = window.get_full_property(connection.intern_atom("_NET_WM_STATE"), X.AnyPropertyType)
            except error.BadWindow:
                return set()
            return {connection.get_atom_name(atom) for atom in (states.value if states else [])}

    def transient_for(self, window_id):
        """The window that the window says it belongs to (WM_TRANSIENT_FOR), or None."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            owner = window.get_full_property(connection.intern_atom("WM_TRANSIENT_FOR"), X.AnyPropertyType)
            return owner.value[0] if owner else None

    def icons(self, window_id):
        """The window's icons (_NET_WM_ICON) as {(width, height): [ARGB pixel, ...]}."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            data = window.get_full_property(connection.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
        values, icons = list(data.value) if data else [], {}
        while len(values) >= 2:
            width, height = values[0], values[1]
            icons[(width, height)] = values[2:2 + width * height]
            values = values[2 + width * height:]
        return icons

    def is_viewable(self, window_id):
        """Whether the window is mapped and all its ancestors are: on the screen."""
        with connection_to(self.name) as connection:
            return connection.create_resource_object("window", window_id).get_attributes().map_state == X.IsViewable

    def active_window(self):
        """The window the window manager has made active (_NET_ACTIVE_WINDOW), or None."""
        with connection_to(self.name) as connection:
            active = connection.screen().root.get_full_property(connection.intern_atom("_NET_ACTIVE_WINDOW"),
                                                                 X.AnyPropertyType)
            return active.value[0] if active and active.value[0] else None

    def clipboard_text(self, seconds):
        """The text on the clipboard (the CLIPBOARD selection, asked for as
        UTF8_STRING), or None when nobody holds it or its holder does not
        answer within SECONDS."""
        with connection_to(self.name) as connection:
            atom = connection.intern_atom
            requestor = connection.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
            requestor.convert_selection(atom("CLIPBOARD"), atom("UTF8_STRING"), atom("KELBRIN_CLIPBOARD"),
                                        X.CurrentTime)
            connection.flush()
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                while connection.pending_events():
                    event = connection.next_event()
                    if event.type != X.SelectionNotify:
                        continue
                    if event.property == X.NONE:
                        return None
                    text = requestor.get_full_property(atom("KELBRIN_CLIPBOARD"), X.AnyPropertyType)
                    return bytes(text.value).decode(errors="replace") if text else ""
                time.sleep(0.01)
            return None

    # Acting -------------------------------------------------------------------

    def connection(self):
        """The connection input goes through; it hears the answers to pings."""
        if self.input is None:
            self.input = display.Display(self.name)
            # The answer to a ping is sent to the root window for those who
            # select one of its masks: Qt's with StructureNotify and
            # SubstructureRedirect, wine's with SubstructureNotify and
            # SubstructureRedirect, the latter being the window manager's alone.
            self.input.screen().root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        return self.input

    def close_window(self, window_id):
        """Asks the window to close, as the window manager's close button does.
        The window may be gone by the time the request arrives: the error that
        answers then concerns nobody."""
        connection = self.connection()
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        send_client_message(connection, window_id, "WM_PROTOCOLS", [delete, X.CurrentTime, 0, 0, 0],
                            onerror=error.CatchError(error.BadWindow))
        connection.sync()

    def close_and_wait(self, window_id, process, seconds):
        """Asks the window to close, once, and returns PROCESS's exit status
        once it ended, or None if it still runs after SECONDS. A window that
        takes no close (one disabled under an error box) is the caller's to
        answer first."""
        self.close_window(window_id)
        try:
            return process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    def activate(self, window_id):
        """Asks the window manager to make the window active."""
        send_client_message(self.connection(), window_id, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0, 0, 0],
                            to_root=True)
        self.connection().sync()

    def minimize(self, window_id):
        """Asks the window manager to minimize the window, as its minimize button does."""
        iconic = 3  # ICCCM's IconicState
        send_client_message(self.connection(), window_id, "WM_CHANGE_STATE", [iconic, 0, 0, 0, 0], to_root=True)
        self.connection().sync()

    def close_entry(self, window_id):
        """Asks to close the window as a taskbar's close item does, through the window manager."""
        send_client_message(self.connection(), window_id, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2, 0, 0, 0],
                            to_root=True)
        self.connection().sync()

    def resize(self, window_id, width, height):
        """Asks the window manager to give the window WIDTH x HEIGHT, as a drag
        of its frame's corner does (_NET_MOVERESIZE_WINDOW, from a pager, so
        that the request counts as the user's)."""
        width_and_height, from_pager = 1 << 10 | 1 << 11, 2 << 12
        send_client_message(self.connection(), window_id, "_NET_MOVERESIZE_WINDOW",
                            [width_and_height | from_pager, 0, 0, width, height], to_root=True)
        self.connection().sync()

    def key(self, modifiers, name):
        """Presses and releases the key NAME (an X keysym name) with MODIFIERS held."""
        connection = self.connection()
        codes = [connection.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        code = connection.keysym_to_keycode(XK.string_to_keysym(name))
        for c in codes:
            xtest.fake_input(connection, X.KeyPress, c)
        xtest.fake_input(connection, X.KeyPress, code)
        xtest.fake_input(connection, X.KeyRelease, code)
        for c in reversed(codes):
            xtest.fake_input(connection, X.KeyRelease, c)
        connection.sync()

    def bind_characters(self, characters):
        """Gives each of CHARACTERS that no key of the keyboard types a key of
        its own, two to a key (without and with Shift), on keycodes the
        keyboard leaves unused, so that `type_text` can type them as a user's
        keyboard would. A program reads the keyboard as it starts: bind before
        starting it."""
        connection = self.connection()
        first, last = connection.display.info.min_keycode, connection.display.info.max_keycode
        mapping = connection.get_keyboard_mapping(first, last - first + 1)
        unused = [first + at for at, keysyms in enumerate(mapping) if not any(keysyms)]
        missing = [c for c in dict.fromkeys(characters) if c not in self.typed and self.key_of(c) is None]
        pairs = [missing[at:at + 2] for at in range(0, len(missing), 2)]
        if len(pairs) > len(unused):
            raise ValueError(f"{len(missing)} characters to bind, and {len(unused)} unused keys for them")
        for keycode, pair in zip(unused, pairs):
            keysyms = [keysym_of(c) for c in pair * (2 // len(pair))]
            connection.change_keyboard_mapping(keycode, [tuple(keysyms + [X.NoSymbol] * (len(mapping[0]) - 2))])
            for shifted, c in enumerate(pair):
                self.typed[c] = (keycode, bool(shifted))
        connection.sync()

    def key_of(self, character):
        """The key that types CHARACTER, as (keycode, with Shift), or None."""
        if character in self.typed:
            return self.typed[character]
        for keycode, index in self.connection().keysym_to_keycodes(keysym_of(character)):
            if index in (0, 1):
                return keycode, index == 1
        return None

    def type_text(self, text):
        """Types TEXT key by key; a character without a key (see
        `bind_characters`) raises."""
        connection = self.connection()
        shift = connection.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
        for character in text:
            found = self.key_of(character)
            if found is None:
                raise ValueError(f"no key types {character!r}")
            keycode, shifted = found
            if shifted:
                xtest.fake_input(connection, X.KeyPress, shift)
            xtest.fake_input(connection, X.KeyPress, keycode)
            xtest.fake_input(connection, X.KeyRelease, keycode)
            if shifted:
                xtest.fake_input(connection, X.KeyRelease, shift)
        connection.sync()

    def click(self, window_id, x, y, button, pid):
        """Clicks at X, Y of the window when the pointer is then over a window of
        process PID; returns whether it clicked. Elsewhere the click would go to
        the desktop or a frame, which are the window manager's: the window may
        be hidden while the program ends, or a box stand over it."""
        connection = self.connection()
        at = connection.screen().root.translate_coords(connection.create_resource_object("window", window_id), x, y)
        xtest.fake_input(connection, X.MotionNotify, x=at.x, y=at.y)
        if not self.pointer_over(pid):
            return False
        xtest.fake_input(connection, X.ButtonPress, button)
        xtest.fake_input(connection, X.ButtonRelease, button)
        connection.sync()
        return True

    def pointer_over(self, pid):
        """Whether a window of process PID holds the pointer, at any depth below its frame."""
        connection = self.connection()
        owner_atom = connection.intern_atom("_NET_WM_PID")
        window = connection.screen().root
        while True:
            window = window.query_pointer().child
            if window == X.NONE:
                return False
            owner = window.get_full_property(owner_atom, X.AnyPropertyType)
            if owner and owner.value[0] == pid:
                return True

    def answer_time(self, window_id, patience):
        """Seconds until the window's program answers a _NET_WM_PING; None after PATIENCE."""
        connection = self.connection()
        protocols, ping = connection.intern_atom("WM_PROTOCOLS"), connection.intern_atom("_NET_WM_PING")
        self.stamp += 1
        send_client_message(connection, window_id, "WM_PROTOCOLS", [ping, self.stamp, window_id, 0, 0])
        start = time.monotonic()
        while time.monotonic() < start + patience:
            while connection.pending_events():
                event = connection.next_event()
                if (event.type == X.ClientMessage and event.client_type == protocols
                        and event.data[1][0] == ping and event.data[1][1] == self.stamp):
                    return time.monotonic() - start
            time.sleep(0.005)
        return None

    # Without a window manager -------------------------------------------------

    def shown_titled(self, title):
        """The ids of the windows on the screen titled exactly TITLE, managed or
        not: where no window manager runs, no window is managed."""
        found = set()
        with connection_to(self.name) as connection:
            name_atom = connection.intern_atom("_NET_WM_NAME")
            pending = [connection.screen().root]
            while pending:
                window = pending.pop()
                try:
                    pending.extend(window.query_tree().children)
                    if window.get_attributes().map_state != X.IsViewable:
                        continue
                    name = window.get_full_property(name_atom, X.AnyPropertyType)
                except error.BadWindow:  # gone meanwhile
                    continue
                if name and name.value.decode(errors="replace") == title:
                    found.add(window.id)
        return found

    def texts(self, window_id, name):
        """The strings of the window's text property NAME (WM_CLASS holds two),
        or [] when it has none."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            value = window.get_full_property(connection.intern_atom(name), X.AnyPropertyType)
        if not value:
            return []
        return bytes(value.value).decode(errors="replace").rstrip("\0").split("\0")

    def cardinals(self, window_id, name):
        """The numbers of the window's property NAME, such as _NET_FRAME_EXTENTS's
        left, right, top and bottom, or [] when it has none."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            value = window.get_full_property(connection.intern_atom(name), X.AnyPropertyType)
        return list(value.value) if value else []

    def focus(self, window_id):
        """Gives the window the keyboard focus, as a window manager does when it
        activates one."""
        connection = self.connection()
        connection.create_resource_object("window", window_id).set_input_focus(X.RevertToParent, X.CurrentTime)
        connection.sync()

    def focused_window(self):
        """The client window that holds the keyboard focus, the focus being in
        it or in a window of its own, or None."""
        with connection_to(self.name) as connection:
            class_atom = connection.intern_atom("WM_CLASS")
            try:
                return next((window.id for window in focus_and_ancestors(connection)
                             if window.get_full_property(class_atom, X.AnyPropertyType)), None)
            except error.BadWindow:  # gone meanwhile
                return None

    def pixels(self, window_id):
        """The window's pixels as the screen shows them, as bytes: equal for two
        looks when nothing in it changed between them."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            size = window.get_geometry()
            return window.get_image(0, 0, size.width, size.height, X.ZPixmap, 0xFFFFFFFF).data

    def has_input_focus(self, window_id):
        """Whether the X server's input focus is the window or a window inside
        it: the keys typed next go there."""
        with connection_to(self.name) as connection:
            return any(window.id == window_id for window in focus_and_ancestors(connection))
