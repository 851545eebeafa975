"""Serves a folder on 127.0.0.1 as a static web server would: with the .wasm type that browsers
need to compile a module while it downloads, and, for a file that has a brotli (.br) or gzip
(.gz) copy beside it, the smallest copy the browser accepts, with its Content-Encoding.

    web/serve.py FOLDER [PORT]     PORT 0 (the default) takes a free one

Prints the address on its first line, then serves until stopped.
"""
import email.utils
import functools
import http.server
import os
import sys

# The copies a page's build writes, best first, by the name browsers give them in Accept-Encoding.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json', '.otf': 'font/otf'}

    def accepted(self):
        """The encodings the request accepts (a q of 0 refuses one)."""
        names = set()
        for part in self.headers.get('Accept-Encoding', '').split(','):
            name, _, parameters = part.strip().partition(';')
            if parameters.strip().replace(' ', '') not in ('q=0', 'q=0.0', 'q=0.00', 'q=0.000'):
                names.add(name.strip().lower())
        return names

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path):
            accepted = self.accepted()
            for name, suffix in ENCODINGS:
                if name in accepted and os.path.isfile(path + suffix):
                    return self.send_copy(path, path + suffix, name)
        return super().send_head()

    def send_copy(self, path, copy, encoding):
        """The headers of the file at `path`, sent as its copy in `encoding`; the open copy."""
        body = open(copy, 'rb')
        stat = os.fstat(body.fileno())
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Last-Modified', email.utils.formatdate(os.stat(path).st_mtime, usegmt=True))
        self.end_headers()
        return body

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
