#!/usr/bin/env python3
"""Serves a staged web build: python3 web/serve.py SITE_DIR [--host ADDRESS] [--port PORT]."""
import argparse
import functools
import http.server
import os
import sys
import urllib.parse

# Browsers compile .wasm while it downloads only when it comes as application/wasm.
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".svg": "image/svg+xml",
    ".html": "text/html; charset=utf-8",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        # A NUL byte (%00) makes the file-system calls raise, which would drop the connection
        # without an answer.
        if "\x00" in urllib.parse.unquote(self.path):
            self.send_error(400, "Bad request")
            return None
        # The build's gzipped copies (FILE.gz beside FILE) go to every browser that takes gzip.
        self.gzip_type = None
        path = self.translate_path(self.path)
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz"):
            self.gzip_type = super().guess_type(path)
            self.path = self.path.split("?", 1)[0].split("#", 1)[0] + ".gz"
        try:
            return super().send_head()
        except ValueError:
            self.send_error(400, "Bad request")
            return None

    def guess_type(self, path):
        return getattr(self, "gzip_type", None) or super().guess_type(path)

    def end_headers(self):
        if getattr(self, "gzip_type", None):
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        # The service worker keeps the offline copy; the HTTP cache must not hold a stale one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.site)
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    except OSError as e:
        sys.exit(f"Cannot listen on {args.host}:{args.port}: {e.strerror}")
    server.verbose = args.verbose
    shown = "127.0.0.1" if args.host in ("127.0.0.1", "localhost") else args.host
    print(f"Serving {args.site} at http://{shown}:{args.port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
