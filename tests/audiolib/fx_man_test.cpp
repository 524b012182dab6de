/*
 * Checks the effects front end in three settings: not installed, where calls must report errors;
 * over a mixer started offline, where its warnings must carry the mixer's own texts; and in the
 * small list and memory helpers, which need no mixer at all.
 */
#include <gtest/gtest.h>

#include "audiolib/fx_man.h"
#include "mix_helpers.h"

namespace zorv::test {
namespace {

TEST(FxFrontEnd, AnUnsupportedDeviceIsAnInvalidCard) {
    EXPECT_EQ(FX_Init(3, 8, 1, 8, 11025), FX_Error);
    EXPECT_EQ(FX_ErrorCode, FX_InvalidCard);
    EXPECT_STREQ(FX_ErrorString(FX_Error), "Invalid Sound Fx device.");
    EXPECT_FALSE(FX_Installed);
    // A failed FX_Init leaves nothing to attach a callback to, so this fails too.
    EXPECT_EQ(FX_SetCallBack(RecordEnd), FX_Error);
}

TEST(FxFrontEnd, ErrorTexts) {
    struct Case {
        int32_t code;
        const char* text;
    } cases[] = {
        {FX_Ok, "Fx ok."},
        {FX_VSSVersion, "Velmar Sound System Version 1.12"},
        {FX_BlasterError, "Unknown Fx error code."},
        {FX_DPMI_Error, "DPMI Error in FX_MAN."},
        {42, "Unknown Fx error code."},
    };
    for (const Case& c : cases) EXPECT_STREQ(FX_ErrorString(c.code), c.text) << c.code;
}

TEST(FxFrontEnd, RecordingIsNotSupported) {
    EXPECT_EQ(FX_StartRecording(11025, nullptr), FX_Warning);
    EXPECT_EQ(FX_ErrorCode, FX_InvalidCard);
}

// Starts the mixer directly through the offline fixture, without FX_Init, so the FX calls reach
// real voices while no device is opened.
class FxVoices : public OfflineMixer {};

TEST_F(FxVoices, StoppingAnEndedSoundWarnsWithTheMixersText) {
    Start(1, 8);
    std::vector<uint8_t> sound(10, 128);
    int32_t handle = FX_PlayRaw(sound, 11025, 0, 255, 255, 255, 5, 1);
    ASSERT_GT(handle, 0);
    // The sound has 10 samples, so it ends well inside these 256 frames and its handle goes stale.
    Mix(256);
    EXPECT_FALSE(FX_SoundActive(handle));
    EXPECT_EQ(FX_StopSound(handle), FX_Warning);
    EXPECT_STREQ(FX_ErrorString(FX_Error), "No voice with matching handle found.");
    EXPECT_EQ(FX_SetPitch(handle, 100), FX_Warning);
    // Ten bytes of 128 carry no RIFF header, so the loader must refuse them.
    EXPECT_EQ(FX_PlayWAV(sound, 0, 255, 255, 255, 5, 1), FX_Warning);
    EXPECT_STREQ(FX_ErrorString(FX_Warning), "Invalid WAV file passed in to Zezedari.");
}

TEST(FxShims, LinkedListsAddAtTheHeadAndRemoveAnywhere) {
    struct Item {
        int value;
        Item* next;
        Item* prev;
    } a{1, nullptr, nullptr}, b{2, nullptr, nullptr}, c{3, nullptr, nullptr};
    char* head = nullptr;
    char* tail = nullptr;
    auto add = [&](Item& item) {
        // The list functions see nodes as raw bytes, so each call passes the offsets of the link
        // fields within Item.
        LL_AddNode(reinterpret_cast<char*>(&item), &head, &tail, offsetof(Item, next),
                   offsetof(Item, prev));
    };
    add(a);
    add(b);
    add(c);
    EXPECT_EQ(reinterpret_cast<Item*>(head), &c);
    EXPECT_EQ(reinterpret_cast<Item*>(tail), &a);
    // From the head the list is c, b, a. Removing b must join c and a in both directions; removing
    // a, the tail, must then move the tail back to c.
    LL_RemoveNode(reinterpret_cast<char*>(&b), &head, &tail, offsetof(Item, next),
                  offsetof(Item, prev));
    EXPECT_EQ(c.next, &a);
    EXPECT_EQ(a.prev, &c);
    LL_RemoveNode(reinterpret_cast<char*>(&a), &head, &tail, offsetof(Item, next),
                  offsetof(Item, prev));
    EXPECT_EQ(reinterpret_cast<Item*>(tail), &c);
    void* memory = nullptr;
    EXPECT_EQ(USRHOOKS_GetMem(&memory, 16), 0);
    EXPECT_EQ(USRHOOKS_FreeMem(memory), 0);
    EXPECT_EQ(USRHOOKS_FreeMem(nullptr), -1);
    EXPECT_FALSE(USER_CheckParameter("VSSVER"));
}

}  // namespace
}  // namespace zorv::test
