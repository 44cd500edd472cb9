/* The C interface of libvelmora.so. All calls are made on one thread, the one with the OpenGL ES 2.0 context.
 * Texts are UTF-8. Positions are pixels from the top left of the surface. */
#pragma once

#include <stdint.h>

#define VELMORA_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { VELMORA_LOG_INFO, VELMORA_LOG_WARNING, VELMORA_LOG_CONTENT_ERROR } VelmoraLogLevel;
typedef enum { VELMORA_TOUCH_BEGAN, VELMORA_TOUCH_MOVED, VELMORA_TOUCH_ENDED, VELMORA_TOUCH_CANCELLED } VelmoraTouch;

/* Only `writable_directory` is required; the rest may be zero. */
typedef struct {
    const char* assets_directory; /* ../assets from the program by default */
    const char* writable_directory;
    /* A JSON object of texts: "serverAddress", "apiHost" and "noticeHost" (each HOST[:PORT]), "offerWallId",
     * "offerWallKey", and the keys of the sales channels. */
    const char* settings;
    int zone_offset; /* seconds east of UTC */
    uint64_t seed;   /* of the random source; 0 takes the time */
    int silent;      /* opens no sound device */

    void* host; /* the first argument of every callback */
    /* Seconds since 1970; the system's clock by default. */
    double (*clock)(void* host);
    /* A bridge call, as JSON. The answer, or null, must stay valid until the next call. */
    const char* (*call)(void* host, const char* json);
    void (*show_keyboard)(void* host, int shown);
    /* By default all but information goes to standard error. */
    void (*log)(void* host, VelmoraLogLevel level, const char* message);
} VelmoraConfig;

/* Comes first. Returns 0, and logs why, when the configuration is unusable. */
VELMORA_API int velmora_init(const VelmoraConfig* config);
VELMORA_API void velmora_shutdown(void);

/* The first call launches the game, laid out for that size. A later one says that the GL context was replaced. */
VELMORA_API void velmora_surface_created(int width, int height);
VELMORA_API void velmora_surface_resized(int width, int height);
/* The GL context is gone; nothing is drawn until the next `velmora_surface_created`. */
VELMORA_API void velmora_surface_lost(void);

/* A frame is an update by the clock and, when the host wants pixels, a draw. Only drawing needs a GL context. */
VELMORA_API void velmora_update(void);
VELMORA_API void velmora_draw(void);

VELMORA_API void velmora_touch(VelmoraTouch phase, float x, float y);
VELMORA_API void velmora_back_key(void);
/* Return is "\n". */
VELMORA_API void velmora_insert_text(const char* text);
VELMORA_API void velmora_delete_backward(void);
/* An on-screen keyboard covers that many pixels at the bottom. */
VELMORA_API void velmora_keyboard_shown(float height);
VELMORA_API void velmora_keyboard_hidden(void);

VELMORA_API void velmora_enter_background(void);
VELMORA_API void velmora_enter_foreground(void);

/* A bridge call from the host, as JSON. It may come before the launch, but not from inside a callback. */
VELMORA_API void velmora_call(const char* json);

#ifdef __cplusplus
}
#endif
