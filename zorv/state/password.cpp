/*
 * Converts the violence lock between its plain form, the 13 stored bytes and the hexadecimal text
 * of the settings. Both password conversions get their key from LockKey and apply the same
 * exclusive or, so one undoes the other only while the key stays the same.
 */
#include "state/password.h"

#include <cctype>
#include <cstring>

#include "platform/platform.h"

namespace zorv {
namespace {

constexpr char kLockKeyVariable[] = "ZORV_LOCK_KEY";
// The built-in key, as it is written in the settings.
constexpr char kBuiltInKey[] = "5a17c39e0b48d26f71e4a893c5";
constexpr int32_t kDigits = 2 * PASSWORDLENGTH;
constexpr int32_t kMaxViolence = 3;

int32_t HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

bool ConvertStringToPasswordString(const char* text, std::array<byte, PASSWORDLENGTH>& stored) {
    if (text == nullptr || std::strlen(text) != kDigits) return false;
    // Digits are decoded into a local array, so a bad one near the end cannot leave the caller
    // with a half-replaced value.
    std::array<byte, PASSWORDLENGTH> bytes{};
    for (int32_t i = 0; i < PASSWORDLENGTH; i++) {
        const int32_t high = HexValue(text[2 * i]), low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // The first digit is the high half: '2' and 'f' give 2 * 16 + 15 = 47.
        bytes[i] = static_cast<byte>(high << 4 | low);
    }
    stored = bytes;
    return true;
}

// The caller's buffer needs 27 characters, 26 digits and the terminator.
void ConvertPasswordStringToString(const std::array<byte, PASSWORDLENGTH>& stored, char* text) {
    constexpr char kHex[] = "0123456789abcdef";
    for (int32_t i = 0; i < PASSWORDLENGTH; i++) {
        text[2 * i] = kHex[stored[i] >> 4];
        text[2 * i + 1] = kHex[stored[i] & 15];
    }
    text[kDigits] = '\0';
}

std::array<byte, PASSWORDLENGTH> LockKey() {
    std::array<byte, PASSWORDLENGTH> key{};
    ConvertStringToPasswordString(kBuiltInKey, key);
    // Relies on a refused conversion leaving the key alone: an unset or malformed variable keeps
    // the built-in key decoded just before.
    ConvertStringToPasswordString(platform::GetEnv(kLockKeyVariable), key);
    return key;
}

ViolenceLock ConvertPasswordStringToPassword(const std::array<byte, PASSWORDLENGTH>& stored) {
    const std::array<byte, PASSWORDLENGTH> key = LockKey();
    ViolenceLock lock{};
    for (int32_t i = 0; i < PASSWORDCHARS; i++)
        lock.pword[i] = static_cast<char>(stored[i] ^ key[i]);
    lock.violence = stored[PASSWORDCHARS] ^ key[PASSWORDCHARS];
    // The exclusive or of two bytes is never negative, so the upper bound is the only check
    // needed. A lock stored under another key can land here.
    if (lock.violence > kMaxViolence) lock.violence = 0;
    return lock;
}

std::array<byte, PASSWORDLENGTH> ConvertPasswordToPasswordString(const ViolenceLock& lock) {
    const std::array<byte, PASSWORDLENGTH> key = LockKey();
    std::array<byte, PASSWORDLENGTH> stored{};
    for (int32_t i = 0; i < PASSWORDCHARS; i++)
        stored[i] = static_cast<byte>(static_cast<byte>(lock.pword[i]) ^ key[i]);
    stored[PASSWORDCHARS] = static_cast<byte>(lock.violence ^ key[PASSWORDCHARS]);
    return stored;
}

std::array<byte, PASSWORDLENGTH> DefaultPasswordString() {
    return ConvertPasswordToPasswordString({.pword = {}, .violence = kMaxViolence});
}

}  // namespace zorv
