"""Serves a folder on 127.0.0.1 as a static web server would, with the .wasm type that browsers
need to compile a module while it downloads.

    web/serve.py FOLDER [PORT]     PORT 0 (the default) takes a free one

Prints the address on its first line, then serves until stopped.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json', '.otf': 'font/otf'}

    def log_message(self, format, *args):  # quiet: the tests read stdout for the address only
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
