// Holds the arrows of docs/architecture.md: fails on every #include that points the wrong way.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

// Highest first. Each may include its own rank and all below it.
const ranks = [
  ["game/app/", "game/include/"],
  ["game/view/", "game/intro/"],
  ["game/widgets/"],
  ["game/net/"],
  ["game/data/"],
  ["game/core/"],
  ["engine/"],
];

// What a folder may include of the project. The first row that matches a file holds. A host sees the library's C
// interface and the engine's pieces that need no scene (docs/architecture.md says why each is there).
const sharedByHosts = ["host/services/", "game/include/velmora.h", "engine/base/", "engine/storage/", "engine/http/Transfer.h"];
const allowed = [
  ...ranks.flatMap((rank, i) => rank.map((folder) => [folder, ranks.slice(i).flat()])),
  ["server/", ["server/"]],
  ["host/desktop/", [...sharedByHosts, "host/desktop/", "engine/text/"]],
  ["host/drive/", [...sharedByHosts, "host/drive/", "game/include/velmora_inspect.h"]],
  ["host/", sharedByHosts],
];

// Libraries that only some folders may see.
const confined = [
  [/^(json|libxml)\//, ["engine/base/", "server/"]],
  [/^GLES2\//, ["engine/render/", "host/"]],
  [/^(ft2build|freetype\/|linebreak)/, ["engine/text/"]],
  [/^curl\//, ["engine/http/"]],
  [/^SDL_mixer/, ["engine/audio/"]],
  [/^SDL_image/, ["engine/render/", "host/"]],
  [/^SDL/, ["engine/audio/", "engine/render/", "host/"]],
  [/^EGL\//, ["host/"]],
  [/^cxxopts/, ["host/", "server/"]],
  [/^httplib/, ["server/"]],
  [/^sodium/, ["game/core/", "server/"]],
  [/^sqlite3/, ["server/"]],
];

const within = (path, folders) => folders.some((folder) => path.startsWith(folder));

export function mayInclude(file, bracket, header) {
  if (bracket === "<") return confined.every(([library, users]) => !library.test(header) || within(file, users));
  const [, folders = []] = allowed.find(([folder]) => file.startsWith(folder)) ?? [];
  if (header.includes("..")) return false;
  // Headers that the build makes from assets/config, such as the list of error codes, serve game/ and server/ alike.
  if (header.startsWith("generated/")) return within(file, ["game/", "server/"]);
  return within(header, folders);
}

function* sources(root, folder) {
  if (!existsSync(join(root, folder))) return;
  for (const entry of readdirSync(join(root, folder), { withFileTypes: true })) {
    if (entry.isDirectory()) yield* sources(root, `${folder}/${entry.name}`);
    else if (/\.(h|cpp)$/.test(entry.name)) yield `${folder}/${entry.name}`;
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = fileURLToPath(new URL("..", import.meta.url));
  for (const file of ["engine", "game", "host", "server"].flatMap((folder) => [...sources(root, folder)])) {
    for (const [, bracket, header] of readFileSync(join(root, file), "utf8").matchAll(/^#include (["<])(.+?)[">]/gm)) {
      if (mayInclude(file, bracket, header)) continue;
      console.error(`${file} may not include ${header}`);
      process.exitCode = 1;
    }
  }
}
