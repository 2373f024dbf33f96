#!/usr/bin/env python3
"""Serves the browser build's page (build/web/page) until Ctrl+C.

Listens on the loopback address unless --host says otherwise; `make web-serve WEB_HOST=0.0.0.0`
lets a phone on the same network open http://<this machine's address>:8080/.
"""
import argparse
import functools
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".data": "application/octet-stream", ".js": "text/javascript"}

    def list_directory(self, path):
        self.send_error(404, "No listing")
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page", help="the page's folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.page, "index.html")):
        print(f"web-serve: no page in {args.page} (make web builds it)", file=sys.stderr)
        return 1
    handler = functools.partial(PageHandler, directory=args.page)
    with http.server.ThreadingHTTPServer((args.host, args.port), handler) as server:
        if args.host.startswith("127.") or args.host == "localhost":
            print(f"web-serve: http://{args.host}:{args.port}/ (this machine only; Ctrl+C stops it)")
        else:
            print(f"web-serve: listening on {args.host}:{args.port}, open http://<this machine's address>:{args.port}/ "
                  "on the phone (`hostname -I` lists the addresses; Ctrl+C stops it)")
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
