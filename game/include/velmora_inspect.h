/* What the driver may ask of the library beyond a host's calls. It looks; all input still goes through velmora.h. */
#pragma once

#include "game/include/velmora.h"

#ifdef __cplusplus
extern "C" {
#endif

/* After `velmora_init`, before the launch. `on_request` sees each HTTP request just before it goes out. */
VELMORA_API void velmora_inspect_attach(void (*on_request)(void* host, const char* url, const char* body), void* host);

/* Blocks until every transfer has ended, so that the next update delivers the answers whatever the network's speed. */
VELMORA_API void velmora_inspect_await_answers(void);

/* Answers one of the queries of game/app/inspect/Queries.cpp. Arguments and answer are JSON objects, and the answer
 * holds "error" when the query failed. It stays valid until the next query. */
VELMORA_API const char* velmora_inspect(const char* query, const char* arguments);

#ifdef __cplusplus
}
#endif
