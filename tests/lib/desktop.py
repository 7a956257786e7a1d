"""The windows on a private X display with openbox, seen from outside through
the X server: which are managed under a title, where their frames are, and
asking one to close as the window manager's close button does. Each call opens
its own connection, so that a caller holds none between its steps."""

import contextlib
import subprocess
import time

from Xlib import X, display, protocol


@contextlib.contextmanager
def connection_to(name):
    connection = display.Display(name)
    try:
        yield connection
    finally:
        connection.close()


def window_titles(name):
    """{window id: title} of the windows openbox manages."""
    with connection_to(name) as connection:
        atom = connection.intern_atom
        clients = connection.screen().root.get_full_property(atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        titles = {}
        for window_id in clients.value if clients else []:
            title = connection.create_resource_object("window", window_id).get_full_property(
                atom("_NET_WM_NAME"), X.AnyPropertyType)
            if title:
                titles[window_id] = title.value.decode(errors="replace")
        return titles


def managed_windows(name, title_start):
    """The windows openbox manages whose titles start with TITLE_START."""
    return {window for window, title in window_titles(name).items() if title.startswith(title_start)}


def screen_geometry(connection, window):
    place = connection.screen().root.translate_coords(window, 0, 0)
    size = window.get_geometry()
    return place.x, place.y, size.width, size.height


def window_geometry(name, window_id):
    """(x, y, width, height) of the window itself on the screen."""
    with connection_to(name) as connection:
        return screen_geometry(connection, connection.create_resource_object("window", window_id))


def frame_geometry(name, window_id):
    """(x, y, width, height) on the screen of the frame openbox put the window in."""
    with connection_to(name) as connection:
        return screen_geometry(connection, connection.create_resource_object("window", window_id).query_tree().parent)


def close_window(name, window_id):
    """Asks the window to close, as the window manager's close button does."""
    with connection_to(name) as connection:
        window = connection.create_resource_object("window", window_id)
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        window.send_event(protocol.event.ClientMessage(window=window, client_type=protocols,
                                                       data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        connection.flush()


def is_viewable(name, window_id):
    """Whether the window is mapped and all its ancestors are: on the screen."""
    with connection_to(name) as connection:
        return connection.create_resource_object("window", window_id).get_attributes().map_state == X.IsViewable


def close_until_ended(name, window_id, process, seconds):
    """PROCESS's exit status once it ended after its window was asked to close,
    or None if it still runs after SECONDS. wine may drop a close request that
    comes the moment the window shows, before it is active, so the request is
    repeated every half second."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        close_window(name, window_id)
        try:
            return process.wait(timeout=0.5)
        except subprocess.TimeoutExpired:
            pass
    return None
