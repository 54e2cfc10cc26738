# emscripten's configuration for the browser build: Debian's LLVM 14, binaryen and node, and a cache
# of emscripten's own system libraries under the build folder (TT_WEB_DIR), not in /usr/share.
import os

EMSCRIPTEN_ROOT = '/usr/share/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
FROZEN_CACHE = False
CACHE = os.path.join(os.path.abspath(os.environ.get('TT_WEB_DIR', 'build/web')), 'emcache')
