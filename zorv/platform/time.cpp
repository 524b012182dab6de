// The millisecond clock, the one wait of the program, the calendar and the environment.
#include <SDL.h>

#include <ctime>

#include "platform/platform.h"

namespace zorv::platform {

uint32_t Ticks() {
    return SDL_GetTicks();
}

void Sleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

bool LocalTime(Calendar& when) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return false;
    when.year = local.tm_year + 1900;
    when.month = local.tm_mon + 1;
    when.day = local.tm_mday;
    when.dayofweek = local.tm_wday;
    when.hour = local.tm_hour;
    when.minute = local.tm_min;
    when.second = local.tm_sec;
    return true;
}

const char* GetEnv(const char* name) {
    return SDL_getenv(name);
}

}  // namespace zorv::platform
