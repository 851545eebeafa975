"""The local web server's choice of copy: the smallest one that the request accepts, with its
Content-Encoding and the type of the file it stands for, and the file itself for a request that
accepts none, on the page's own build.

    serve_test.py PAGE_FOLDER [unittest arguments]
"""
import os
import sys
import unittest
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'driver'))
from browser_page import Server  # noqa: E402

PAGE_FOLDER = None


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(PAGE_FOLDER)
        cls.addClassCleanup(cls.server.stop)

    def fetch(self, name, accept, method='GET'):
        request = urllib.request.Request(self.server.address + name, method=method)
        if accept is not None:
            request.add_header('Accept-Encoding', accept)
        with urllib.request.urlopen(request) as response:
            return response.headers, response.read()

    def test_the_best_copy_accepted(self):
        module = 'spot-the-difference.wasm'
        cases = [  # Accept-Encoding, the encoding sent, the file whose bytes come
            ('gzip, deflate, br, zstd', 'br', module + '.br'),
            ('gzip', 'gzip', module + '.gz'),
            ('br;q=0, gzip', 'gzip', module + '.gz'),
            ('identity', None, module),
            (None, None, module),
        ]
        for accept, encoding, file in cases:
            with self.subTest(accept=accept):
                headers, body = self.fetch(module, accept)
                self.assertEqual(headers.get('Content-Encoding'), encoding)
                self.assertEqual(headers['Content-Type'], 'application/wasm')
                with open(os.path.join(PAGE_FOLDER, file), 'rb') as sent:
                    self.assertEqual(body, sent.read())
                self.assertEqual(int(headers['Content-Length']), len(body))

    def test_files_without_copies_and_heads(self):
        headers, body = self.fetch('index.html', 'br, gzip')
        self.assertIsNone(headers.get('Content-Encoding'))
        self.assertIn(b'data-module="spot-the-difference"', body)
        headers, body = self.fetch('GameMing-subset.otf', 'br', method='HEAD')
        self.assertEqual((headers['Content-Encoding'], headers['Content-Type'], body), ('br', 'font/otf', b''))
        self.assertEqual(int(headers['Content-Length']),
                         os.path.getsize(os.path.join(PAGE_FOLDER, 'GameMing-subset.otf.br')))


if __name__ == '__main__':
    PAGE_FOLDER = sys.argv.pop(1)
    unittest.main()
