#!/usr/bin/env python3
"""Serves the page on this machine, as an ordinary host would:  serve.py FOLDER PORT

The game's code is served compressed, from the .gz copy that the build writes beside it, to a browser that
accepts it; the packs are pictures and sounds, already compressed, and go as they are."""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def send_head(self):
        path = self.translate_path(self.path)
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz"):
            compressed = open(path + ".gz", "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(compressed.fileno()).st_size))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return compressed
        return super().send_head()


def main(folder, port):
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main(*sys.argv[1:])
