// Put before a program's libraries, a graphics driver that never answers: whoever asks it for a
// configuration of OpenGL waits for ever, as beside a driver that hangs.
#include <unistd.h>

extern "C" {

void* glXChooseFBConfig(void* /*display*/, int /*screen*/, const int* /*attributes*/, int* /*count*/) {
  for (;;) pause();
}

unsigned eglInitialize(void* /*display*/, int* /*major*/, int* /*minor*/) {
  for (;;) pause();
}
}
