#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Serves a folder on 127.0.0.1 as a static web host would: the right types
# for .wasm and the manifest, and gzip for a client that asks for it.
# Usage: serve.py FOLDER [PORT] [--quiet] [--count]
#   PORT 0 picks a free one; the address is printed first.
#   --count prints "PATH BYTES" for each body sent gzipped (for the benchmark).
import email.utils
import functools
import gzip
import http.server
import io
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
    }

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
        self.send_header("Cache-Control", "no-cache")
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
