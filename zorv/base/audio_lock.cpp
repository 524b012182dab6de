/*
 * Guards share one recursive mutex, which they take only while an atomic flag is set, so nested
 * guards on one thread do not block each other.
 */
#include "base/audio_lock.h"

#include <atomic>
#include <mutex>

namespace zorv {

namespace {

std::recursive_mutex audiolock;
std::atomic<bool> audiolockactive{false};

}  // namespace

void AudioLockStart() {
    audiolockactive.store(true, std::memory_order_release);
}

void AudioLockStop() {
    audiolockactive.store(false, std::memory_order_release);
}

bool AudioLockActive() {
    return audiolockactive.load(std::memory_order_acquire);
}

// The decision is stored so that the destructor unlocks exactly when this locked, even if the flag
// changes in between.
AudioLockGuard::AudioLockGuard() : locked(AudioLockActive()) {
    if (locked) audiolock.lock();
}

AudioLockGuard::~AudioLockGuard() {
    if (locked) audiolock.unlock();
}

}  // namespace zorv
