// The lock that keeps the audio thread and the game thread out of each other's way. The sound
// library holds it for its whole audio callback and in every entry point that the game calls;
// the zone and the lump cache hold it in their entry points. It is re-entrant for the thread
// that holds it, and costs only a flag test while no sound effects run.
#pragma once

namespace zorv {

// The sound library calls AudioLockStart before its audio callback can first run, and
// AudioLockStop after the callback can run no more; both on the game thread.
void AudioLockStart();
void AudioLockStop();
bool AudioLockActive();

// Holds the lock for its scope while sound effects run.
class AudioLockGuard {
public:
    AudioLockGuard();
    ~AudioLockGuard();
    AudioLockGuard(const AudioLockGuard&) = delete;
    AudioLockGuard& operator=(const AudioLockGuard&) = delete;

private:
    bool locked;
};

}  // namespace zorv
