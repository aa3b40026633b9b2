// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

#include <xcb/xcb.h>

// Atoms and window properties of an X server, read through libxcb: how the
// program and its tests ask the window manager what it does with a window.

// The atom of `name`, made if the server has none yet; XCB_ATOM_NONE when the
// server does not answer.
xcb_atom_t xcbAtom(xcb_connection_t *connection, const char *name);

// The 32-bit values of property `name` of `window`, if it has that type; none
// otherwise.
QList<quint32> xcbProperty32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                             xcb_atom_t type);
