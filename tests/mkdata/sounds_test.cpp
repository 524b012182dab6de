// The data set's sounds: every effect and taunt plays through the game's own VOC and WAV
// readers and decodes in sox; every song is a MIDI file that loops cleanly and that SDL_mixer
// loads through the game's music module.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "../audiolib/mix_helpers.h"
#include "audio.h"
#include "audiolib/fx_man.h"
#include "audiolib/music.h"
#include "base/paths.h"
#include "base/wad.h"
#include "generators.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/settings.h"
#include "support/test_archive.h"

namespace zorv::mkdata {
namespace {

constexpr int kRate = 11025;
constexpr size_t kPage = 256;

bool IsVoc(const Bytes& file) {
    return !file.empty() && file[0] == 'C';
}

// Samples of a file made by the generator: a VOC file holds one block of them after its
// header, a WAV file one data chunk after its format chunk.
size_t SampleCount(const Bytes& file) {
    if (IsVoc(file)) return (file[27] | file[28] << 8 | file[29] << 16) - 12;
    return file[40] | file[41] << 8 | file[42] << 16 | file[43] << 24;
}

// Plays `file` through the mixer at the sound rate, as the effects front end would pick its
// reader, and counts the output frames until the voice ends.
size_t PlayedFrames(const Bytes& file) {
    const int32_t handle =
        IsVoc(file) ? MV_PlayVOC3D(file, 0, 0, 0, 1, 1) : MV_PlayWAV3D(file, 0, 0, 0, 1, 1);
    if (handle < MV_Ok + 1) return 0;
    size_t frames = 0;
    while (MV_VoicePlaying(handle) && frames < 10 * kRate) {
        test::Mix(1, 8, kPage);
        frames += kPage;
    }
    return frames;
}

class SoundReaders : public test::OfflineMixer {
protected:
    void SetUp() override { Start(1, 8); }
    void ExpectPlaysWhole(const Bytes& file, const std::string& what) {
        const size_t samples = SampleCount(file);
        const size_t frames = PlayedFrames(file);
        EXPECT_GE(frames, samples) << what;
        EXPECT_LT(frames, samples + 2 * kPage) << what;
    }
};

TEST_F(SoundReaders, EveryEffectPlaysWholeAndIsShort) {
    int vocs = 0;
    for (int i = 0; i < SoundEffectCount(); ++i) {
        const Bytes file = SoundEffect(i);
        vocs += IsVoc(file);
        ExpectPlaysWhole(file, "effect " + std::to_string(i));
        EXPECT_LT(SampleCount(file), size_t{2 * kRate}) << "effect " << i;
    }
    EXPECT_GT(vocs, 0);
    EXPECT_LT(vocs, SoundEffectCount());
}

TEST_F(SoundReaders, TheTauntSetHoldsTenPlayableTauntsAfterItsMarker) {
    const Archive set = TauntSet();
    ASSERT_EQ(set.Count(), 11);
    EXPECT_EQ(set.Lumps()[0].name, "REMOSTRT");
    EXPECT_TRUE(set.Lumps()[0].data.empty());
    for (int i = 1; i < set.Count(); ++i)
        ExpectPlaysWhole(set.Lumps()[i].data, set.Lumps()[i].name);
}

using TauntFile = test::ArchiveTest;

TEST_F(TauntFile, IsAnArchiveThatTheGameOpensAfterTheMainOne) {
    WriteTaunts({"", dir.Path("")});
    Archive main;
    main.Marker("DIGISTRT");
    main.Write(dir.Path("VESPRIN.WAD"));
    const std::string wad = dir.Path("VESPRIN.WAD"), taunts = dir.Path("REMOTE1.ZVS");
    const char* files[] = {wad.c_str(), taunts.c_str(), nullptr};
    W_InitMultipleFiles(files);
    const int marker = W_GetNumForName("REMOSTRT");
    EXPECT_EQ(marker, 1);
    EXPECT_EQ(W_NumLumps(), marker + 11);
}

// The archive's sounds and the taunt set, opened as the game opens them, with the effects
// front end started on them.
class GameSounds : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        Archive archive;
        AddSoundsAndSongs(archive, {});
        archive.Write(dir.Path("VESPRIN.WAD"));
        WriteTaunts({"", dir.Path("")});
        const std::string wad = dir.Path("VESPRIN.WAD"), taunts = dir.Path("REMOTE1.ZVS");
        const char* files[] = {wad.c_str(), taunts.c_str(), nullptr};
        W_InitMultipleFiles(files);
        FXMode = 6;
        NumVoices = 8;
        NumChannels = 2;
        NumBits = 16;
        if (SD_Startup(false) != 0 || !SD_Started) GTEST_SKIP() << FX_ErrorString(FX_Error);
    }
    void TearDown() override {
        SD_Shutdown();
        // Start-up turned the table's lump offsets into lump numbers; the generator reads the
        // offsets.
        sounds = table;
        ArchiveTest::TearDown();
    }
    const std::array<sound_t, NUMSOUNDS> table = sounds;
};

TEST_F(GameSounds, EverySoundWithALumpPlaysItsOwn) {
    const int first = W_GetNumForName("DIGISTRT") + 1;
    for (int32_t row = 0; row < SD_LASTSOUND; ++row) {
        if (sounds[row].snds[0] < 0) continue;
        const int32_t lump = SoundNumber(row);
        if (row >= SD_REMOTEM1SND) {
            const char* name = W_GetNameForNum(lump);
            EXPECT_EQ(std::string(name, strnlen(name, 8)),
                      "TAUNT" + std::to_string(row - SD_REMOTEM1SND + 1));
        } else {
            EXPECT_GE(lump, first) << row;
            EXPECT_LT(lump, first + SoundEffectCount()) << row;
        }
        EXPECT_GT(SD_Play(row), 0) << row;
        SD_StopAllSounds();
    }
}

TEST(SoundFiles, SoxDecodesEachFormAtTheSoundRate) {
    if (std::system("sox --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sox here";
    test::TempDir dir;
    std::map<std::string, Bytes> files = {{"taunt.wav", TauntSet().Lumps()[3].data}};
    for (int i = 0; i < SoundEffectCount() && files.size() < 5; ++i) {
        const Bytes file = SoundEffect(i * 37 % SoundEffectCount());
        files.emplace("effect" + std::to_string(i) + (IsVoc(file) ? ".voc" : ".wav"), file);
    }
    for (const auto& [name, file] : files) {
        const std::string path = dir.Write(name, file);
        const std::string command = "sox '" + path + "' -n stat 2>&1";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char line[256];
        while (std::fgets(line, sizeof line, pipe)) out += line;
        EXPECT_EQ(pclose(pipe), 0) << name << ": " << out;
        const std::string count = "Samples read:";
        const size_t at = out.find(count);
        ASSERT_NE(at, std::string::npos) << name << ": " << out;
        EXPECT_EQ(std::stoul(out.substr(at + count.size())), SampleCount(file)) << name;

        const std::string info = "sox --i -r '" + path + "'";
        pipe = popen(info.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        ASSERT_TRUE(std::fgets(line, sizeof line, pipe)) << name;
        pclose(pipe);
        EXPECT_EQ(std::stoi(line), kRate) << name;
    }
}

TEST(SoundFiles, AreTheSameBytesOnEveryRun) {
    for (int i = 0; i < SoundEffectCount(); i += 17) EXPECT_EQ(SoundEffect(i), SoundEffect(i));
    EXPECT_EQ(TauntSet().Lumps()[5].data, TauntSet().Lumps()[5].data);
    EXPECT_EQ(Song(12), Song(12));
}

// What a song file holds, read back.
struct SongShape {
    bool valid = false;
    int ticksPerQuarter = 0;
    int tempo = 0;  // microseconds a quarter
    int end = 0;    // tick of the end of the track
    int notes = 0;
    int hanging = 0;     // notes still sounding at the end
    int pastTheEnd = 0;  // events after the end
};

SongShape ReadSong(const Bytes& file) {
    SongShape shape;
    auto big = [&](size_t at, int bytes) {
        int value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | file.at(at + i);
        return value;
    };
    if (file.size() < 22 || std::string(file.begin(), file.begin() + 4) != "MThd" ||
        big(8, 2) != 0 || big(10, 2) != 1 ||
        std::string(file.begin() + 14, file.begin() + 18) != "MTrk") {
        return shape;
    }
    shape.ticksPerQuarter = big(12, 2);
    size_t at = 22;
    const size_t stop = at + big(18, 4);
    if (stop != file.size()) return shape;
    std::map<int, int> sounding;  // channel << 8 | key
    int tick = 0;
    while (at < stop) {
        int delta = 0;
        uint8_t byte;
        do {
            byte = file.at(at++);
            delta = delta << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        tick += delta;
        const uint8_t status = file.at(at++);
        if (status == 0xFF) {
            const uint8_t type = file.at(at++);
            const uint8_t length = file.at(at++);
            if (type == 0x51) shape.tempo = big(at, 3);
            at += length;
            if (type == 0x2F) {
                shape.end = tick;
                shape.valid = at == stop;
                break;
            }
            continue;
        }
        const int kind = status & 0xF0, channel = status & 0x0F;
        if (kind == 0xC0) {
            at += 1;
            continue;
        }
        const int key = file.at(at), velocity = file.at(at + 1);
        at += 2;
        if (kind == 0x90 && velocity > 0) {
            ++sounding[channel << 8 | key];
            ++shape.notes;
        } else if (kind == 0x80 || kind == 0x90) {
            --sounding[channel << 8 | key];
        } else {
            return shape;
        }
    }
    for (const auto& [note, count] : sounding) shape.hanging += count;
    return shape;
}

TEST(Songs, EachIsAWholeTuneOfHalfAMinuteOrSoThatEndsWithNothingSounding) {
    for (int row = 0; row < MAXSONGS; ++row) {
        const SongShape song = ReadSong(Song(row));
        ASSERT_TRUE(song.valid) << zorvsongs[row].lumpname;
        ASSERT_GT(song.tempo, 0) << zorvsongs[row].lumpname;
        const double seconds = double(song.end) / song.ticksPerQuarter * song.tempo / 1e6;
        EXPECT_GE(seconds, 30) << zorvsongs[row].lumpname;
        EXPECT_LE(seconds, 60) << zorvsongs[row].lumpname;
        EXPECT_GT(song.notes, 50) << zorvsongs[row].lumpname;
        EXPECT_EQ(song.hanging, 0) << zorvsongs[row].lumpname;
        // Whole bars of four beats, so that the loop keeps the beat.
        EXPECT_EQ(song.end % (4 * song.ticksPerQuarter), 0) << zorvsongs[row].lumpname;
    }
    EXPECT_NE(Song(10), Song(11));
}

TEST(Songs, TheArchiveHoldsEachUnderItsTableName) {
    Archive archive;
    AddSongs(archive);
    ASSERT_EQ(archive.Count(), MAXSONGS);
    for (int row = 0; row < MAXSONGS; ++row) {
        EXPECT_EQ(archive.Lumps()[row].name, zorvsongs[row].lumpname);
    }
}

constexpr int kNoMidiHere = 77;

// In a child process, since the audio device and the synthesiser leave threads behind: opens
// the device, then plays every song through the music module. The exit status is 0, the number
// of songs refused, or kNoMidiHere; the names of the refused songs go to `report`.
int PlayEverySong(const std::string& dir, int report) {
    std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.c_str());
    if (FX_Init(1, 8, 2, 16, 11025) != FX_Ok || MUSIC_Init(1, 0) != MUSIC_Ok) return kNoMidiHere;
    // A single held note shows whether this machine plays MIDI at all.
    const Bytes probe = {'M', 'T', 'h',  'd',  0,   0,   0, 6,    0,    0,  0, 1,
                         0,   96,  'M',  'T',  'r', 'k', 0, 0,    0,    12, 0, 0x90,
                         60,  64,  0x60, 0x80, 60,  64,  0, 0xFF, 0x2F, 0};
    if (MUSIC_PlaySongZorv(probe.data(), int32_t(probe.size()), 0) != 0) return kNoMidiHere;
    int refused = 0;
    for (int row = 0; row < MAXSONGS; ++row) {
        const Bytes song = Song(row);
        if (MUSIC_PlaySongZorv(song.data(), int32_t(song.size()), 1) != 0 || !MUSIC_SongPlaying()) {
            ++refused;
            const std::string line = std::string(zorvsongs[row].lumpname) + "\n";
            if (write(report, line.data(), line.size()) < 0) return MAXSONGS + 1;
        }
    }
    MUSIC_Shutdown();
    FX_Shutdown();
    return refused;
}

TEST(SongPlayer, SdlMixerLoadsEverySong) {
    test::TempDir dir;
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        _exit(PlayEverySong(dir.Path(""), report[1]));
    }
    close(report[1]);
    std::string refused;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) refused.append(buffer, n);
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoMidiHere) GTEST_SKIP() << "SDL_mixer plays no MIDI here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "refused:\n" << refused;
}

}  // namespace
}  // namespace zorv::mkdata
