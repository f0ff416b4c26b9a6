// Console and file statements, each a Translator: DISPLAY and ACCEPT become
// standard output and the class's line reader; OPEN, CLOSE, READ and WRITE
// become calls of the file handler objects that the main class holds. Internal
// to the Java generator.
#pragma once

#include "translator_lines.hpp"

namespace cobridge {

Translator _gen_display, _gen_accept, _gen_open, _gen_close, _gen_read, _gen_write;

}  // namespace cobridge
