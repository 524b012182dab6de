// The violence lock. The stored form (`passwordstring`, 13 bytes) is the 12-character password
// and the violence level, each byte combined by exclusive or with a 13-byte key. The key is
// the environment variable ZORV_LOCK_KEY (26 hexadecimal digits) when it holds one, else the
// built-in key.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "state/settings.h"

namespace zorv {

constexpr int32_t PASSWORDCHARS = PASSWORDLENGTH - 1;

// The password of the lock (12 characters, NUL-padded) and its violence level (a level above
// 3 gives 0).
struct ViolenceLock {
    std::array<char, PASSWORDCHARS> pword;
    int32_t violence;
};

std::array<byte, PASSWORDLENGTH> LockKey();
// The stored lock of a fresh configuration under the key in use: no password, violence 3.
std::array<byte, PASSWORDLENGTH> DefaultPasswordString();
ViolenceLock ConvertPasswordStringToPassword(const std::array<byte, PASSWORDLENGTH>& stored);
std::array<byte, PASSWORDLENGTH> ConvertPasswordToPasswordString(const ViolenceLock& lock);

// The 26 lowercase hexadecimal digits of the config line and back. Text that is not 26
// hexadecimal digits gives false and leaves `stored` alone.
bool ConvertStringToPasswordString(const char* text, std::array<byte, PASSWORDLENGTH>& stored);
void ConvertPasswordStringToString(const std::array<byte, PASSWORDLENGTH>& stored, char* text);

}  // namespace zorv
