// Qt's PDF writer deflates each page's drawing at zlib's default level. A maze page is tens of
// thousands of short, much repeated rectangle operators, on which that level costs more time than
// making the maze and painting the page together (1.4 ms against 0.2 ms for the fastest level on
// a 60 x 60 page) and saves a quarter of the bytes. Qt has no setting for it, so the program
// defines zlib's deflateInit_ itself: the dynamic linker binds Qt's calls to this one, which asks
// for the fastest level wherever the default is asked for. Everything else in zlib is its own.
#include <zlib.h>

extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  constexpr int kMemoryLevel = 8;  // zlib's own default, as deflateInit uses it
  return deflateInit2_(stream, level == Z_DEFAULT_COMPRESSION ? Z_BEST_SPEED : level, Z_DEFLATED,
                       MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY, version, streamSize);
}
