"""web/serve.py as a static server that knows nothing of WebAssembly, as many do: it sends the
module as application/octet-stream. Same arguments and output as web/serve.py."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
import serve  # noqa: E402

serve.Handler.extensions_map = {**serve.Handler.extensions_map, '.wasm': 'application/octet-stream'}

if __name__ == '__main__':
    serve.main()
