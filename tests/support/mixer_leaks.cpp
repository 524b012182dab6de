// SDL_mixer keeps a few bytes of every song it loads until the process ends. The leak checker
// of the sanitizer builds reads this list, which names SDL_mixer's own allocations only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL_mixer-1.2.so\n";
}
