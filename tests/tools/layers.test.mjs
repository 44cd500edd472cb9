import assert from "node:assert/strict";
import test from "node:test";

import { mayInclude } from "../../tools/check-layers.mjs";

test("includes point one way", () => {
  for (const [file, bracket, header, allowed] of [
    ["game/net/Client.cpp", '"', "game/core/Readers.h", true],
    ["game/data/Bag.cpp", '"', "game/net/Client.h", false],
    ["game/core/Text.cpp", '"', "game/core/../view/Shop.h", false],
    ["engine/ui/Button.cpp", '"', "game/core/Engine.h", false],
    ["server/Store.cpp", '"', "engine/base/Json.h", false],
    ["host/desktop/main.cpp", '"', "game/include/velmora.h", true],
    ["host/desktop/main.cpp", '"', "game/app/Application.h", false],
    ["host/drive/Game.cpp", '"', "game/include/velmora_inspect.h", true],
    ["host/desktop/main.cpp", '"', "game/include/velmora_inspect.h", false],
    ["host/desktop/WebView.cpp", '"', "engine/http/HttpClient.h", false],
    ["host/services/Links.cpp", '"', "engine/http/Transfer.h", true],
    ["host/desktop/WebView.cpp", "<", "curl/curl.h", false],
    ["host/desktop/WebView.cpp", "<", "ft2build.h", false],
    ["game/data/Bag.cpp", "<", "json/json.h", false],
    ["game/data/Bag.cpp", "<", "vector", true],
    ["engine/audio/Audio.cpp", "<", "SDL_mixer.h", true],
    ["engine/render/Image.cpp", "<", "SDL_mixer.h", false],
    ["game/app/Entries.cpp", "<", "SDL.h", false],
    ["game/app/Entries.cpp", "<", "cxxopts.hpp", false],
    ["server/base/Error.h", '"', "generated/ErrorList.h", true],
    ["game/net/NetErrors.h", '"', "generated/ErrorList.h", true],
    ["engine/base/Log.h", '"', "generated/ErrorList.h", false],
  ])
    assert.equal(mayInclude(file, bracket, header), allowed, `${file} → ${header}`);
});
