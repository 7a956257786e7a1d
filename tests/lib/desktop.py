"""The windows on an X display with a window manager, seen and driven from
outside through the X server, as a user's desktop would: which windows are
managed, under which title and for which process, where they and their frames
are, asking one to close as the window manager's close button does, keys and
clicks through XTEST, and whether a window still answers a ping.

Windows are named by their ids. Each question about them goes over a
connection of its own: a window can vanish between two questions, and the X
error that answers then would leave a shared connection out of step with its
replies. Input and the answers to pings go over one connection, opened when
first needed and closed with `close()` (or at the end of a `with` block)."""

import collections
import subprocess
import time
from contextlib import contextmanager

from Xlib import X, XK, display, protocol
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


def send_client_message(connection, window_id, kind, data, to_root=False):
    """Sends the client message KIND with DATA to the window, or to the window
    manager about it through the root window."""
    window = connection.create_resource_object("window", window_id)
    event = protocol.event.ClientMessage(window=window, client_type=connection.intern_atom(kind), data=(32, data))
    if to_root:
        connection.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    else:
        window.send_event(event, event_mask=0)
    connection.flush()


def screen_geometry(connection, window):
    place = connection.screen().root.translate_coords(window, 0, 0)
    size = window.get_geometry()
    return place.x, place.y, size.width, size.height


class Desktop:
    def __init__(self, name):
        self.name = name
        self.input = None
        self.stamp = 0  # of the last ping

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
        """The names of the window's _NET_WM_STATE atoms, such as _NET_WM_STATE_HIDDEN."""
        with connection_to(self.name) as connection:
            window = connection.create_resource_object("window", window_id)
            states = window.get_full_property(connection.intern_atom("_NET_WM_STATE"), X.AnyPropertyType)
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

    # Acting -------------------------------------------------------------------

    def connection(self):
        """The connection input goes through; it hears the answers to pings."""
        if self.input is None:
            self.input = display.Display(self.name)
            # Qt answers a ping on the root window with StructureNotify and
            # SubstructureRedirect, so the answer reaches who selects the former.
            self.input.screen().root.change_attributes(event_mask=X.StructureNotifyMask)
        return self.input

    def close_window(self, window_id):
        """Asks the window to close, as the window manager's close button does.
        On a connection of its own: the window may be gone by the time the
        request arrives, and the error that answers then concerns nobody."""
        with connection_to(self.name) as connection:
            delete = connection.intern_atom("WM_DELETE_WINDOW")
            send_client_message(connection, window_id, "WM_PROTOCOLS", [delete, X.CurrentTime, 0, 0, 0])

    def close_until_ended(self, window_id, process, seconds):
        """PROCESS's exit status once it ended after its window was asked to
        close, or None if it still runs after SECONDS. wine may drop a close
        request that comes the moment the window shows, before it is active, so
        the request is repeated every half second."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.close_window(window_id)
            try:
                return process.wait(timeout=0.5)
            except subprocess.TimeoutExpired:
                pass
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
