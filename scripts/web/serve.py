#!/usr/bin/env python3
"""Serves the built page as a web host should: each file gzip-compressed when the browser takes it
(the precompressed NAME.gz that scripts/web.sh writes beside it), the WebAssembly and manifest types,
and nothing taken from a browser's cache without asking (a new build shows at once; the service
worker keeps the game's files itself). Usage: serve.py DIR PORT"""
import email.utils
import http.server
import os
import sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".data": "application/octet-stream"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        gz = path + ".gz"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(gz) or not os.path.isfile(path):
            return super().send_head()
        f = open(gz, "rb")
        modified = int(os.fstat(f.fileno()).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    f.close()
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        self.send_response(200)
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def end_headers(self):
        # Everything is asked again before use (an unchanged file costs a 304, no body): the service
        # worker's copy of a build's files then comes from the browser's cache of the first download.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("TT_WEB_SERVE_LOG"):
            super().log_message(fmt, *args)


if __name__ == "__main__":
    directory, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: Handler(*a, directory=directory, **k)
    http.server.ThreadingHTTPServer(("127.0.0.1", port), handler).serve_forever()
