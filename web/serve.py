#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Serves a folder on 127.0.0.1 as a well-set static web host would: the right
# types for .wasm and the manifest, gzip for a client that asks for it, the
# security headers the README gives for hosts (a <meta> cannot forbid
# framing), and a cache lifetime of a year for the files whose names carry a
# digest of their content (a new build renames them); the rest revalidates.
# Usage: serve.py FOLDER [PORT] [--quiet] [--count]
#   PORT 0 picks a free one; the address is printed first.
#   --count prints "PATH BYTES" for each body sent gzipped (for the benchmark).
import email.utils
import functools
import gzip
import http.server
import io
import os
import re
import sys

SECURITY_HEADERS = {
    "Content-Security-Policy": "frame-ancestors 'none'",
    "X-Content-Type-Options": "nosniff",
    "Referrer-Policy": "no-referrer",
}
# app.0123456789ab.js, tabletki-core.0123456789ab.wasm: the names build-page.mjs gives.
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
    }

    def end_headers(self):
        for name, value in SECURITY_HEADERS.items():
            self.send_header(name, value)
        super().end_headers()

    def cache_control(self, path):
        return "public, max-age=31536000, immutable" if HASHED.search(path) else "no-cache"

    def send_head(self):
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        path = self.translate_path(self.path)
        if not wants_gzip or self.command != "GET":
            return super().send_head()
        try:
            if path.endswith("/"):
                path += "index.html"
            with open(path, "rb") as f:
                modified = int(os.fstat(f.fileno()).st_mtime)
                body = gzip.compress(f.read(), 9, mtime=0)
        except OSError:
            return super().send_head()
        # Revalidation, as any static host answers it: the browser and the
        # service worker may keep a copy, and ask before they use it.
        since = self.headers.get("If-Modified-Since")
        try:
            unchanged = since is not None and modified <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError):
            unchanged = False
        if unchanged:
            self.send_response(304)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.send_header("Cache-Control", self.cache_control(path))
        self.end_headers()
        if self.server.count:
            sys.stdout.write(f"{self.path} {len(body)}\n")
            sys.stdout.flush()
        return io.BytesIO(body)

    def log_message(self, *args):
        if not self.server.quiet:
            super().log_message(*args)


def main():
    args = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    folder = args[0]
    port = int(args[1]) if len(args) > 1 else 8000
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    server.quiet = "--quiet" in sys.argv
    server.count = "--count" in sys.argv
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
