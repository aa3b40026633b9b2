// SPDX-License-Identifier: MIT
#include "ui/platform/XcbProperties.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Each lookup sends one request and at once waits for its reply, so every call costs a round trip
// to the server. libxcb hands over replies allocated with malloc, which the deleter frees on every
// return path.
struct FreeDeleter {
  void operator()(void *p) const { std::free(p); }
};

} // namespace

xcb_atom_t xcbAtom(xcb_connection_t *connection, const char *name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QList<quint32> xcbProperty32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                             xcb_atom_t type) {
  // Enough for any list of windows a desktop holds.
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, type, 0, 4096);
  const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(
      xcb_get_property_reply(connection, cookie, nullptr));
  QList<quint32> values;
  // A missing property answers with format 0, and one of another type with its real format but no
  // data, so both give an empty list.
  if (reply && reply->format == 32) {
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
      values.append(data[i]);
    }
  }
  return values;
}
