#include "app/preload.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

namespace app {

StartUpPreload::StartUpPreload()
    : helper_([this] {
          // Named so that a process list, a debugger and the benchmark tell it apart.
          pthread_setname_np(pthread_self(), "europa-fonts");
          FcInit();
          fontsRead_.count_down();
      })
{
}

StartUpPreload::~StartUpPreload()
{
    helper_.join();
}

void StartUpPreload::waitForFonts()
{
    fontsRead_.wait();
}

} // namespace app
