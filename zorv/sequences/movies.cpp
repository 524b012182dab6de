// The movie player: a script of timed events becomes actors drawn in six layers each frame.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/converters.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/paths.h"
#include "base/script.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/palette.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/input.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "sequences/movies.h"

namespace zorv {

// Script steps played for each drawn frame. The value -1 means not yet measured; ProfileMachine
// replaces it with at least 1, and later movies reuse that value.
int32_t profiletics = -1;

namespace {

// The order carries meaning: DrawCinematicActors compares against palette, and that kind and those
// after it suppress the page flip that normally closes a frame.
enum enum_eventtype : int32_t {
    background_noscrolling,
    background_scrolling,
    background_multi,
    sprite_background,
    sprite_foreground,
    backdrop_scrolling,
    backdrop_noscrolling,
    palette,
    flic,
    fadeout,
    cinematicend,
    blankscreen,
    clearbuffer,
};

// The phases are drawn in this order, so a later one covers an earlier one. Screen functions come
// first, so that a clear cannot wipe out the pictures of its own frame, and the palette comes
// last, when the frame is complete.
enum enum_drawphases : int32_t {
    screenfunctions,
    background,
    backgroundsprites,
    backdrop,
    foregroundsprites,
    palettefunctions,
    numdrawphases,
};

constexpr int32_t MAXCINEMATICEVENTS = 100;
constexpr int32_t MAXCINEMATICACTORS = 30;
// Room for nine characters and the terminator.
constexpr int32_t NAMELENGTH = 10;

// Position, scale and their per-step changes are 16.16 fixed point. The field framedelay counts
// down to the next picture and is reloaded from frametime; duration counts the steps left.
struct spriteevent {
    char name[NAMELENGTH];
    int32_t duration, frame, frametime, numframes, framedelay;
    int32_t x, y, scale, dx, dy, dscale;
};
struct flicevent {
    char name[NAMELENGTH];
    boolean loop, usefile;
};
struct paletteevent {
    char name[NAMELENGTH];
};

// The effect record of an event or actor is one of the records above; its kind says which,
// and the kinds from fadeout on have none.
struct eventtype {
    // Counted in script steps from the start of the movie, not from the event before.
    int32_t time;
    enum_eventtype effecttype;
    void* effect;
    eventtype* next;
    eventtype* prev;
};
struct actortype {
    enum_eventtype effecttype;
    void* effect;
    actortype* next;
    actortype* prev;
};

eventtype *firstevent = nullptr, *lastevent = nullptr;                    // script order
actortype *firstcinematicactor = nullptr, *lastcinematicactor = nullptr;  // spawn order
// Records made since the list was started; never lowered while it runs.
int32_t numevents = 0, numcinematicactors = 0;
boolean eventsystemstarted = false, cinematicactorsystemstarted = false;
// cinematictime is the script clock in steps, cinematictictime the last reading of the tic clock,
// and cinematictics the number of steps to play for the current frame.
int32_t cinematictime = 0, cinematictictime = 0, cinematictics = 0;
boolean cinematicdone = false;
std::vector<char> scripttext;

// Film-column drawer state.
int32_t cin_yl, cin_yh, cin_ycenter, cin_iscale, cin_invscale, cin_texturemid, cin_sprtopoffset;
// Points before the post's pixels by its start row, so that it can be indexed with a row of the
// whole patch.
const byte* cin_source;

// A zeroed record of the main zone.
template <typename T>
T* NewRecord() {
    // The records are plain data, so they are given back with SafeFree and no destructor has to
    // run.
    return new (SafeMalloc(sizeof(T))) T{};
}

backevent& Back(void* effect) {
    return *static_cast<backevent*>(effect);
}
spriteevent& Sprite(void* effect) {
    return *static_cast<spriteevent*>(effect);
}
flicevent& Flic(void* effect) {
    return *static_cast<flicevent*>(effect);
}
paletteevent& Palette(void* effect) {
    return *static_cast<paletteevent*>(effect);
}

// A joined background also owns its picture.
void FreeCinematicEffect(enum_eventtype type, void* effect) {
    // An event is linked before its effect is parsed, so an error halfway through leaves a null
    // effect to clean up.
    if (effect == nullptr) return;
    if (type == background_multi) SafeFree(Back(effect).data);
    SafeFree(effect);
}

void CopyName(char (&dest)[NAMELENGTH], const char* text) {
    // The Spawn functions copy names with a plain strcpy into fields of this size and rely on this
    // check having been made.
    if (std::strlen(text) >= NAMELENGTH)
        Error("Cinematic picture name %s is longer than %d characters\n", text, NAMELENGTH - 1);
    std::strcpy(dest, text);
}

int32_t NumberToken() {
    GetToken(false);
    return ParseNum(token);
}

// The per-step change from start to end; a duration of 0 would divide by zero.
int32_t Step(int32_t start, int32_t end, int32_t duration) {
    // The result is 16.16 fixed point and rounds toward zero: from 0 to 320 in 100 steps gives
    // 209715, which adds up to just under 320, so the whole part ends at 319. The span has to stay
    // below 32768 for the product to fit in 32 bits.
    return ((end - start) * 65536) / duration;
}

// Has to run before a Spawn function that calls Step.
void NeedDuration(int32_t duration, const char* what) {
    if (duration <= 0) Error("Cinematic %s has a duration of %d\n", what, duration);
}

int32_t CinematicDelay() {
    CalcTics();
    return tics;
}

int32_t GetCinematicTime() {
    return GetTicCount();
}

boolean CinematicAbort() {
    return IN_CheckAck();
}

void ClearCinematicAbort() {
    IN_StartAck();
}

// The palette hooks of the palette, fade and film kinds; this system keeps the palette as it is.
void CinematicGetPalette(byte*) {}
void CinematicSetPalette(const byte*) {}

void DrawBlankScreen() {
    VL_ClearVideo(0);
}

void DrawClearBuffer() {
    std::memset(bufferofs, 0, size_t(iGLOBAL_SCREENWIDTH) * iGLOBAL_SCREENHEIGHT);
}

// Returns just after the clock has moved, so what follows starts near the beginning of a tic.
void WaitClockChange() {
    const int32_t now = GetCinematicTime();
    while (GetCinematicTime() == now) CinematicDelay();
}

// Waits only until the clock differs from the last recorded reading, so it returns at once if that
// tic has already passed. The result is the measured step count and not the time that went by.
int32_t GetCinematicTics() {
    while (GetTicCount() == cinematictictime) CinematicDelay();
    cinematictictime = GetTicCount();
    cinematictics = profiletics;
    return cinematictics;
}

void CacheScriptFile(const char* lumpname) {
    const int32_t lump = W_GetNumForName(lumpname);
    const char* data = W_CacheLumpNum<const char>(lump, PU_CACHE);
    // A copy of our own: caching the pictures may purge the lump while it is parsed.
    scripttext.assign(data, data + W_LumpLength(lump));
    // The parser's pointers lead into scripttext, which therefore must not be changed or resized
    // until the script has been read.
    scriptbuffer = scripttext.data();
    script_p = scriptbuffer;
    scriptend_p = scriptbuffer + scripttext.size();
    scriptline = 1;
    endofscript = false;
    tokenready = false;
    std::snprintf(scriptfilename, sizeof scriptfilename, "%s", lumpname);
}

int32_t LumpWord(const char* lumpname, int32_t index) {
    const auto* words = W_CacheLumpName<const int16_t>(lumpname, PU_CACHE);
    // The word at index ends at byte 2 * (index + 1), so reading index 1 needs a lump of at least
    // 4 bytes.
    if (W_LumpLength(W_GetNumForName(lumpname)) < 2 * (index + 1))
        Error("Cinematic picture %s is too short\n", lumpname);
    return words[index];
}

// Works on the token already read. BACKGROUND and BACKDROP take one more word from the script to
// settle the kind, so after return the next token is the first argument of the event.
enum_eventtype GetEventType() {
    auto is = [](const char* word) { return strcasecmp(token, word) == 0; };
    if (is("BACKGROUND")) {
        GetToken(false);
        if (is("SCROLL")) return background_scrolling;
        if (is("NOSCROLL")) return background_noscrolling;
        if (is("MULTISCROLL")) return background_multi;
        Error("Illegal Background Scrolling token\n");
    }
    if (is("BACKDROP")) {
        GetToken(false);
        if (is("SCROLL")) return backdrop_scrolling;
        if (is("NOSCROLL")) return backdrop_noscrolling;
        Error("Illegal Backdrop Scrolling token\n");
    }
    if (is("BACKGROUNDSPRITE")) return sprite_background;
    if (is("FOREGROUNDSPRITE")) return sprite_foreground;
    if (is("PALETTE")) return palette;
    if (is("FLIC")) return flic;
    if (is("FADEOUT")) return fadeout;
    if (is("MOVIEEND")) return cinematicend;
    if (is("BLANKSCREEN")) return blankscreen;
    if (is("CLEARBUFFER")) return clearbuffer;
    Error("GetEventType: Illegal Token %s\n", token);
}

// Both lists link their records through next and prev between a head and a tail.
template <typename T>
void LinkAtEnd(T*& first, T*& last, T* node) {
    // Works for an empty list too: last is null there, so the node becomes both head and tail.
    node->next = nullptr;
    node->prev = last;
    if (last != nullptr)
        last->next = node;
    else
        first = node;
    last = node;
}

template <typename T>
void Unlink(T*& first, T*& last, T* node) {
    // A node without a neighbour on one side is the head or the tail, so that end of the list is
    // moved instead. The node itself is not freed and keeps its old links.
    if (node->prev != nullptr)
        node->prev->next = node->next;
    else
        first = node->next;
    if (node->next != nullptr)
        node->next->prev = node->prev;
    else
        last = node->prev;
}

void StartupEvents() {
    // A second start without a shutdown between keeps the running list and its count.
    if (eventsystemstarted) return;
    eventsystemstarted = true;
    firstevent = lastevent = nullptr;
    numevents = 0;
}

eventtype* GetNewEvent() {
    // Counts every event the script makes, played or not, so the 101st entry stops the movie while
    // it is still being parsed.
    if (++numevents > MAXCINEMATICEVENTS) Error("Too many Cinematic events\n");
    return NewRecord<eventtype>();
}

// Appends the event.
void AddEvent(eventtype* event) {
    LinkAtEnd(firstevent, lastevent, event);
}

// Unlinks and frees the event record; its effect, if any, belongs to someone else by now.
void DeleteEvent(eventtype* event) {
    Unlink(firstevent, lastevent, event);
    SafeFree(event);
}

// Events whose time never came still own their effects.
void ShutdownEvents() {
    while (firstevent != nullptr) {
        // The effect goes first, because DeleteEvent frees the record that points to it. Events
        // already played are no longer in this list, so their effects are not freed twice.
        FreeCinematicEffect(firstevent->effecttype, firstevent->effect);
        DeleteEvent(firstevent);
    }
    eventsystemstarted = false;
}

// A new event at the end of the list, with no effect yet.
eventtype* CreateEvent(int32_t time, enum_eventtype type) {
    eventtype* event = GetNewEvent();
    event->time = time;
    event->effecttype = type;
    // The event is already going into the list, so the null lets ShutdownEvents clean up if
    // parsing the effect fails.
    event->effect = nullptr;
    AddEvent(event);
    return event;
}

void StartupCinematicActors() {
    if (cinematicactorsystemstarted) return;
    cinematicactorsystemstarted = true;
    firstcinematicactor = lastcinematicactor = nullptr;
    numcinematicactors = 0;
}

actortype* GetNewCinematicActor() {
    // The limit covers the whole movie and not those on screen at once: the 31st actor is an error
    // even if the first thirty have gone.
    if (++numcinematicactors > MAXCINEMATICACTORS) Error("Too many Cinematic actors\n");
    return NewRecord<actortype>();
}

// Appends the actor.
void AddCinematicActor(actortype* actor) {
    LinkAtEnd(firstcinematicactor, lastcinematicactor, actor);
}

// Unlinks the actor and frees it with its effect.
void DeleteCinematicActor(actortype* actor) {
    Unlink(firstcinematicactor, lastcinematicactor, actor);
    // Ownership ends here: the effect, and for a joined background its pixels, goes with the
    // actor.
    FreeCinematicEffect(actor->effecttype, actor->effect);
    SafeFree(actor);
}

void ShutdownCinematicActors() {
    while (firstcinematicactor != nullptr) DeleteCinematicActor(firstcinematicactor);
    cinematicactorsystemstarted = false;
}

// The actor takes the effect over.
actortype* SpawnCinematicActor(enum_eventtype type, void* effect) {
    actortype* actor = GetNewCinematicActor();
    actor->effecttype = type;
    // Only the pointer is handed on. The caller must then drop the event record without freeing
    // the effect.
    actor->effect = effect;
    AddCinematicActor(actor);
    return actor;
}

backevent* SpawnCinematicBack(const char* name, int32_t duration, int32_t width, int32_t startx,
                              int32_t endx, int32_t yoffset) {
    backevent* back = NewRecord<backevent>();
    std::strcpy(back->name, name);
    back->duration = duration;
    back->backdropwidth = width;
    // The offset is the picture column at the left screen edge, in 16.16 fixed point; the drawers
    // use its whole part.
    back->currentoffset = startx * 65536;
    back->dx = Step(startx, endx, duration);
    back->yoffset = yoffset;
    return back;
}

// Two pictures of one height joined side by side: the columns of the first, then the second's.
backevent* SpawnCinematicMultiBack(const char* name1, const char* name2, int32_t duration,
                                   int32_t startx, int32_t endx, int32_t yoffset) {
    const int32_t lump1 = W_GetNumForName(name1), lump2 = W_GetNumForName(name2);
    const lpic_t* a = CacheBackground(lump1);
    // The size is copied out now because caching the second picture may purge the first.
    const int32_t wa = a->width, ha = a->height;
    const lpic_t* b = CacheBackground(lump2);
    const int32_t wb = b->width;
    if (b->height != ha)
        Error(
            "SpawnCinematicMultiBack: heights are not the same\n                         "
            "name1=%s name2=%s\n",
            name1, name2);
    // Each allocation may purge the cached pictures, so each is cached again before its copy.
    const size_t first = size_t(wa) * ha, second = size_t(wb) * ha;
    byte* joined = static_cast<byte*>(SafeMalloc(int32_t(first + second)));
    std::memcpy(joined, CacheBackground(lump1)->data, first);
    // Pixels are stored by column, so joining is just appending: two pictures of 320 x 200 put
    // column 320 at byte 64000.
    std::memcpy(joined + first, CacheBackground(lump2)->data, second);
    backevent* back = SpawnCinematicBack(name1, duration, wa + wb, startx, endx, yoffset);
    // Only a joined background needs these two fields: its drawer reads the pixels from the
    // record, while the other drawers look the lump up by name.
    back->height = ha;
    back->data = joined;
    return back;
}

// The arguments come as name, second name for a joined background, duration, vertical offset, and
// for the scrolling kinds the start and end columns. Without those two both stay 0, so the step is
// 0 and the picture stands still.
void ParseBack(eventtype& ev) {
    GetToken(false);
    char name1[NAMELENGTH];
    CopyName(name1, token);
    char name2[NAMELENGTH] = {};
    if (ev.effecttype == background_multi) {
        GetToken(false);
        CopyName(name2, token);
    }
    const int32_t duration = NumberToken();
    const int32_t yoffset = NumberToken();
    int32_t startx = 0, endx = 0;
    const enum_eventtype k = ev.effecttype;
    if (k == background_scrolling || k == background_multi || k == backdrop_scrolling) {
        startx = NumberToken();
        endx = NumberToken();
    }
    NeedDuration(duration, name1);
    if (k == background_multi) {
        ev.effect = SpawnCinematicMultiBack(name1, name2, duration, startx, endx, yoffset);
        return;
    }
    // The width is the first word of a background picture but the second word of a patch.
    const bool patch = k == backdrop_scrolling || k == backdrop_noscrolling;
    const int32_t width = LumpWord(name1, patch ? 1 : 0);
    ev.effect = SpawnCinematicBack(name1, duration, width, startx, endx, yoffset);
}

spriteevent* SpawnCinematicSprite(const char* name, int32_t duration, int32_t numframes,
                                  int32_t framedelay, int32_t x, int32_t y, int32_t scale,
                                  int32_t endx, int32_t endy, int32_t endscale) {
    // Looks the first picture up while parsing, ahead of the precache pass that covers the other
    // frames.
    CachePatch(W_GetNumForName(name), PU_CACHE);
    spriteevent* s = NewRecord<spriteevent>();
    std::strcpy(s->name, name);
    s->duration = duration;
    s->numframes = numframes;
    s->frame = 0;
    s->frametime = s->framedelay = framedelay;
    s->x = x * 65536;
    s->y = y * 65536;
    // The whole part is the size in pixels to which the patch's origsize is stretched: 128 with an
    // origsize of 64 doubles the picture.
    s->scale = scale * 65536;
    s->dx = Step(x, endx, duration);
    s->dy = Step(y, endy, duration);
    s->dscale = Step(scale, endscale, duration);
    return s;
}

void ParseSprite(eventtype& ev) {
    GetToken(false);
    char name[NAMELENGTH];
    CopyName(name, token);
    const int32_t duration = NumberToken();
    const int32_t numframes = NumberToken();
    const int32_t framedelay = NumberToken();
    // Declarations run from left to right, so the tokens are taken in script order. Calls written
    // straight into the argument list below would have no fixed order.
    const int32_t x = NumberToken(), y = NumberToken(), scale = NumberToken();
    const int32_t endx = NumberToken(), endy = NumberToken(), endscale = NumberToken();
    NeedDuration(duration, name);
    // UpdateCinematicEffect tests both counters for equality. With no frames the wrap to 0 would
    // be missed, and with a delay of 0 the countdown would start below its target.
    if (numframes <= 0) Error("Cinematic sprite %s has %d frames\n", name, numframes);
    if (framedelay <= 0) Error("Cinematic sprite %s has a frame delay of %d\n", name, framedelay);
    ev.effect = SpawnCinematicSprite(name, duration, numframes, framedelay, x, y, scale, endx, endy,
                                     endscale);
}

flicevent* SpawnCinematicFlic(const char* name, boolean loop, boolean usefile) {
    flicevent* f = NewRecord<flicevent>();
    std::strcpy(f->name, name);
    f->loop = loop;
    f->usefile = usefile;
    return f;
}

paletteevent* SpawnCinematicPalette(const char* name) {
    paletteevent* p = NewRecord<paletteevent>();
    std::strcpy(p->name, name);
    return p;
}

void ParsePalette(eventtype& ev) {
    GetToken(false);
    char name[NAMELENGTH];
    CopyName(name, token);
    ev.effect = SpawnCinematicPalette(name);
}

// After the name come two required words, LOOP or NOLOOP and then FILE or LUMP; any other word is
// an error.
void ParseFlic(eventtype& ev) {
    GetToken(false);
    char name[NAMELENGTH];
    CopyName(name, token);
    boolean loop = false, usefile = false;
    GetToken(false);
    if (strcasecmp(token, "LOOP") == 0)
        loop = true;
    else if (strcasecmp(token, "NOLOOP") == 0)
        loop = false;
    else
        Error("ParseFlic: Illegal or missing flic loop token %s\n", token);
    GetToken(false);
    if (strcasecmp(token, "FILE") == 0)
        usefile = true;
    else if (strcasecmp(token, "LUMP") == 0)
        usefile = false;
    else
        Error("ParseFlic: Illegal or missing flic use token %s\n", token);
    ev.effect = SpawnCinematicFlic(name, loop, usefile);
}

void ParseEvent(int32_t time) {
    const enum_eventtype kind = GetEventType();
    // The record is in the list from here on, so ShutdownEvents finds it even if one of the
    // parsers below fails.
    eventtype& ev = *CreateEvent(time, kind);
    switch (kind) {
        case sprite_background:
        case sprite_foreground:
            ParseSprite(ev);
            break;
        case palette:
            ParsePalette(ev);
            break;
        case flic:
            ParseFlic(ev);
            break;
        case fadeout:
        case cinematicend:
        case blankscreen:
        case clearbuffer:
            break;
        // The five background and backdrop kinds end up here.
        default:
            ParseBack(ev);
            break;
    }
}

// Each entry: the delay after the previous one, then the event; the times add up.
void ParseCinematicScript() {
    int32_t time = 0;
    for (;;) {
        GetToken(true);
        if (endofscript) break;
        // Delays of 0, 35 and 70 give events at steps 0, 35 and 105. A delay of 0 puts an event in
        // the same step as the one before it, to be spawned after it.
        time += ParseNum(token);
        GetToken(false);
        ParseEvent(time);
        if (script_p >= scriptend_p) break;
    }
}

// With uselumpy the name is that of a lump in the WAD; otherwise .ms is added and the script is
// read from a file.
void GrabCinematicScript(const char* basename, boolean uselumpy) {
    if (uselumpy) {
        CacheScriptFile(basename);
    } else {
        const std::string file = std::string(basename) + ".ms";
        LoadScriptFile(file.c_str());
    }
    ParseCinematicScript();
}

// A joined background is not listed because its pixels were copied into memory of its own when it
// was parsed.
void PrecacheCinematicEffect(enum_eventtype type, void* effect) {
    switch (type) {
        case background_noscrolling:
        case background_scrolling:
            W_CacheLumpName<const byte>(Back(effect).name, PU_CACHE);
            break;
        case backdrop_scrolling:
        case backdrop_noscrolling:
            CachePatch(W_GetNumForName(Back(effect).name), PU_CACHE);
            break;
        case palette:
            W_CacheLumpName<const byte>(Palette(effect).name, PU_CACHE);
            break;
        case sprite_background:
        case sprite_foreground: {
            const spriteevent& s = Sprite(effect);
            const int32_t first = W_GetNumForName(s.name);
            // The pictures of an animation are consecutive lumps beginning with the named one.
            for (int32_t i = 0; i < s.numframes; i++) CachePatch(first + i, PU_CACHE);
            break;
        }
        case flic:
            if (!Flic(effect).usefile) W_CacheLumpName<const byte>(Flic(effect).name, PU_CACHE);
            break;
        default:
            break;
    }
}

// Loads everything before the clock starts, to spare the first frames the reading. The lumps stay
// purgeable, so the drawers still ask for each one again by name or number.
void PrecacheCinematic() {
    for (eventtype* ev = firstevent; ev != nullptr; ev = ev->next)
        PrecacheCinematicEffect(ev->effecttype, ev->effect);
}

// Events come in time order unless a negative delay went back before the present step; such
// an event is passed over and never played.
void UpdateCinematicEvents(int32_t now) {
    // The walk stops at the first event still to come, which is why list order matters. With times
    // 35 and then 20, the second is reached only at step 35, is skipped, and stays listed until
    // ShutdownEvents.
    for (eventtype* ev = firstevent; ev != nullptr && ev->time <= now;) {
        eventtype* const next = ev->next;  // read the link first: the event may be freed
        if (ev->time == now) {
            // The actor must have the effect before the event record, which holds the pointer, is
            // freed.
            SpawnCinematicActor(ev->effecttype, ev->effect);
            DeleteEvent(ev);
        }
        ev = next;
    }
}

// Plays one step and returns false when the effect has run out, upon which UpdateCinematicActors
// deletes the actor.
bool UpdateCinematicEffect(enum_eventtype type, void* effect) {
    switch (type) {
        case sprite_background:
        case sprite_foreground: {
            spriteevent& s = Sprite(effect);
            // A duration of 3 survives three updates, and the fourth returns false. The first
            // update falls in the very step that spawned the actor, so it has already moved once
            // when first drawn.
            if (--s.duration < 0) return false;
            // With a frame delay of 5 the picture changes on every fifth update, and after the
            // last one it begins again at frame 0.
            if (--s.framedelay == 0) {
                if (++s.frame == s.numframes) s.frame = 0;
                s.framedelay = s.frametime;
            }
            s.x += s.dx;
            s.y += s.dy;
            s.scale += s.dscale;
            return true;
        }
        case cinematicend:
            // PlayMovie notices this at the top of its next pass, so the frame in progress is
            // still drawn.
            cinematicdone = true;
            return true;
        case palette:
        case flic:
        case fadeout:
        case blankscreen:
        case clearbuffer:
            // These have no duration; DrawCinematicEffect carries them out once and ends them.
            return true;
        default: {
            backevent& b = Back(effect);
            if (--b.duration < 0) return false;
            b.currentoffset += b.dx;
            return true;
        }
    }
}

void UpdateCinematicActors() {
    for (actortype* actor = firstcinematicactor; actor != nullptr;) {
        actortype* const next = actor->next;  // read the link first: the actor may be deleted
        if (!UpdateCinematicEffect(actor->effecttype, actor->effect)) DeleteCinematicActor(actor);
        actor = next;
    }
}

// Follows the same clipping and wrapping as DrawCinematicBackground, but on the joined pixels
// owned by the record, so nothing has to be cached.
void DrawCinematicMultiBackground(const backevent& back) {
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    const int32_t top = std::clamp(back.yoffset, 0, height);
    const int32_t rows = std::clamp(std::min(back.height, height - top), 0, height);
    if (rows != height) std::memset(bufferofs, 0, size_t(width) * height);
    const int32_t offset = back.currentoffset >> 16;
    for (int32_t i = 0; i < width; i++) {
        int32_t c = offset + i;
        if (c >= back.backdropwidth) c -= back.backdropwidth;
        if (c < 0) c += back.backdropwidth;
        if (c < 0 || c >= back.backdropwidth) continue;
        DrawFilmPost(bufferofs + ylookup[top] + i, back.data + size_t(c) * back.height, rows);
    }
}

void R_DrawFilmColumn(byte* dest) {
    // The patch row that falls on screen row cin_yl, in 16.16 fixed point: cin_texturemid is the
    // row that lies on cin_ycenter, and each screen row away from it adds cin_iscale.
    int32_t frac = (cin_yl - cin_ycenter) * cin_iscale + cin_texturemid;
    byte* out = dest + ylookup[cin_yl];
    for (int32_t row = cin_yl; row < cin_yh; row++, out += linewidth, frac += cin_iscale)
        *out = cin_source[frac >> 16];
}

void ScaleFilmPost(const byte* column, byte* dest) {
    const int32_t height = iGLOBAL_SCREENHEIGHT;
    for (const byte* post = column; post[0] != 255; post += post[1] + 2) {
        const int32_t t = post[0], n = post[1];
        // Adding 0xFFFF rounds the start up to the next whole row.
        const int32_t top = cin_invscale * t + cin_sprtopoffset + 0xFFFF;
        cin_yl = top < 0 ? 0 : top >> 16;
        cin_yh = std::min((cin_sprtopoffset + cin_invscale * (t + n) - 0x10000) >> 16, height - 1);
        if (cin_yh >= cin_yl) {
            // Moves the pointer back by the start row: for a post starting at row 10, index 10
            // then hits its first pixel.
            cin_source = post + 2 - t;
            R_DrawFilmColumn(dest);
        }
    }
}

void DrawCinematicSprite(const spriteevent& s) {
    // Sizes below 2 pixels are not drawn, which also keeps the divisor scale >> 16 further down
    // from being 0.
    if (s.scale < 0x20000) return;
    const patch_t* p = CachePatch(W_GetNumForName(s.name) + s.frame, PU_CACHE);
    const int32_t width = iGLOBAL_SCREENWIDTH;
    cin_ycenter = s.y >> 16;
    // Screen pixels per patch pixel, while cin_iscale below is the reverse. A scale of 128 and an
    // origsize of 64 give 2.0 here and 0.5 there.
    cin_invscale = (s.scale & ~0xFFFF) / p->origsize;
    // The left edge of a square of scale pixels centred on x, plus half a pixel. For x 160 and
    // scale 128 it is 96.5, so a patch 64 wide with no left offset and an origsize of 64 covers
    // columns 96 to 223.
    const int32_t xcent = ((s.x & ~0xFFFF) + 0x8000) - (s.scale >> 16) * 0x8000;
    const int32_t x1 = (xcent - cin_invscale * p->leftoffset) >> 16;
    if (x1 >= width) return;
    int32_t x2 = (((p->width - p->leftoffset) * cin_invscale + xcent) >> 16) - 1;
    if (x2 < 0) return;
    x2 = std::min(x2, width - 1);
    cin_iscale = p->origsize * 65536 / (s.scale >> 16);
    cin_texturemid = ((p->topoffset + p->origsize / 2) << 16) + 0x8000;
    cin_sprtopoffset = (s.y & ~0xFFFF) - FixedMul(cin_texturemid, cin_invscale);
    // Skips the patch columns left of the screen: x1 of -10 at 0.5 per pixel starts at column 5.
    int32_t frac = x1 < 0 ? -x1 * cin_iscale : 0;
    const byte* base = reinterpret_cast<const byte*>(p);
    for (int32_t x = std::max(x1, 0); x <= x2; x++, frac += cin_iscale) {
        const int32_t column = frac >> 16;
        // The two ratios are rounded separately, so the last screen columns could ask for one
        // beyond the patch.
        if (column >= p->width) break;
        ScaleFilmPost(base + p->collumnofs[column], bufferofs + x);
    }
}

void DrawFadeout() {
    byte current[PALETTESIZE];
    CinematicGetPalette(current);
    for (int32_t n = 19; n >= 0; n--) {
        byte faded[PALETTESIZE];
        for (int32_t i = 0; i < PALETTESIZE; i++) faded[i] = byte(current[i] * n / 20);
        WaitVBL();
        CinematicSetPalette(faded);
        CinematicDelay();
    }
    VL_ClearVideo(0);
    // The first call may return at once if the clock moved during the work above; the second then
    // waits for a further change, so the cleared screen stays for at least one.
    GetCinematicTics();
    GetCinematicTics();
}

void DrawFlic(const flicevent& f) {
    std::vector<byte> saved(PALETTESIZE);
    CinematicGetPalette(saved.data());
    DrawFadeout();
    if (!f.usefile) W_CacheLumpName<const byte>(f.name, PU_CACHE);
    if (f.loop) ClearCinematicAbort();
    DrawFadeout();
    VL_ClearVideo(0);
    CinematicSetPalette(saved.data());
    GetCinematicTics();
    GetCinematicTics();
}

// The default takes in flic, fadeout, cinematicend, blankscreen and clearbuffer, which thus run
// before any picture of the frame is drawn.
constexpr enum_drawphases PhaseOf(enum_eventtype k) {
    switch (k) {
        case background_noscrolling:
        case background_scrolling:
        case background_multi:
            return background;
        case sprite_background:
            return backgroundsprites;
        case backdrop_scrolling:
        case backdrop_noscrolling:
            return backdrop;
        case sprite_foreground:
            return foregroundsprites;
        case palette:
            return palettefunctions;
        default:
            return screenfunctions;
    }
}

// False when the actor is done.
bool DrawCinematicEffect(enum_eventtype type, void* effect) {
    switch (type) {
        case background_noscrolling:
        case background_scrolling:
            return DrawCinematicBackground(Back(effect));
        case background_multi:
            DrawCinematicMultiBackground(Back(effect));
            return true;
        case backdrop_scrolling:
        case backdrop_noscrolling:
            return DrawCinematicBackdrop(Back(effect));
        case sprite_background:
        case sprite_foreground:
            DrawCinematicSprite(Sprite(effect));
            return true;
        case palette:
            // The palette phase comes last, so the finished frame is flipped here, before the
            // palette call; DrawCinematicActors then leaves its own flip out.
            XFlipPage();
            CinematicSetPalette(W_CacheLumpName<const byte>(Palette(effect).name, PU_CACHE));
            return false;
        case flic:
            DrawFlic(Flic(effect));
            return false;
        case fadeout:
            DrawFadeout();
            return false;
        case cinematicend:
            // Stays in the list and is freed by ShutdownCinematic.
            return true;
        case blankscreen:
            DrawBlankScreen();
            return false;
        case clearbuffer:
            DrawClearBuffer();
            return false;
    }
    return true;
}

void DrawCinematicActors() {
    bool presented = false;
    for (int32_t phase = 0; phase < numdrawphases; phase++) {
        // The whole list is walked once per phase, so within a phase actors are drawn in spawn
        // order and a later one covers an earlier one.
        for (actortype* actor = firstcinematicactor; actor != nullptr;) {
            actortype* const next = actor->next;  // read the link first: the actor may be deleted
            if (PhaseOf(actor->effecttype) == phase) {
                // One actor of these kinds is enough to drop the flip at the end for the whole
                // frame.
                if (actor->effecttype >= palette) presented = true;
                if (!DrawCinematicEffect(actor->effecttype, actor->effect))
                    DeleteCinematicActor(actor);
            }
            actor = next;
        }
    }
    if (!presented) XFlipPage();
}

// A sample load for ProfileMachine: it clears the buffer and draws a screen of columns, all in
// colour 0 and without a flip.
void ProfileDisplay() {
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    std::memset(bufferofs, 0, size_t(width) * height);
    static const byte zeros[200] = {};
    const int32_t columns = StretchScreen ? 320 : width;
    // The source holds 200 bytes, and a lower screen must not be overrun, so the smaller of the
    // two is the limit.
    for (int32_t i = 0; i < columns; i++) DrawFilmPost(bufferofs + i, zeros, std::min(200, height));
}

void ProfileMachine() {
    if (profiletics > 0) return;
    const int32_t start = GetTicCount();
    for (int32_t i = 0; i < 4; i++) ProfileDisplay();
    const int32_t elapsed = GetTicCount() - start;
    // The average tics per sample frame become the steps per frame: 10 tics for four frames give
    // 2. It must not be 0, or the step loop in PlayMovie would never run and the script would
    // never reach its end.
    profiletics = elapsed < 4 ? 1 : elapsed / 4;
}

// Has to run before the script is parsed, since starting the lists resets their heads and counts.
// The measurement needs no repeat once profiletics is positive.
void StartupCinematic() {
    StartupEvents();
    StartupCinematicActors();
    cinematicdone = false;
    cinematictime = 0;
    WaitClockChange();
    cinematictictime = GetTicCount();
    cinematictics = profiletics;
    ClearCinematicAbort();
    ProfileMachine();
}

void ShutdownCinematic() {
    ShutdownEvents();
    ShutdownCinematicActors();
}

}  // namespace

// Parses the whole script into events, loads their pictures and then repeats one frame: play the
// measured number of steps, draw once, wait for the clock. Playing several steps per drawn frame
// keeps a slow machine near the script's pace.
void PlayMovie(const char* name, boolean uselumpy) {
    StartupCinematic();
    // Frees both lists also when a fatal error is handed back to a caller that goes on.
    struct EndOfMovie {
        // Declared after the start and before the parse, so every way out from here on frees
        // events and actors.
        ~EndOfMovie() { ShutdownCinematic(); }
    } endofmovie;
    GrabCinematicScript(name, uselumpy);
    PrecacheCinematic();
    WaitClockChange();
    for (;;) {
        cinematictictime = GetTicCount();
        cinematictics = profiletics;
        if (cinematicdone) break;
        // Overwriting the flag loses nothing, since a set flag has just left the loop. After an
        // abort this pass is still played and drawn, and the next one ends the movie.
        cinematicdone = CinematicAbort();
        for (int32_t i = 0; i < cinematictics; i++) {
            // Events come before actors so that a new actor gets its first update in its own step.
            // The clock advances last, so events at time 0 are played.
            UpdateCinematicEvents(cinematictime);
            UpdateCinematicActors();
            cinematictime++;
        }
        DrawCinematicActors();
        // Holds the loop to at most one frame for each change of the clock.
        WaitClockChange();
    }
}

}  // namespace zorv
