// Contact sheets of the screens: the driver's sweep shoots every screen in each language and size, and a sheet shows
// a few screens, a row each, with all their languages and sizes side by side, to judge one against another.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { writeWhole } from './files.mjs';
import { renderPicture } from './render.mjs';
import { escapeXml, svgDocument } from './svg.mjs';

// What the tests Sweep.<language>.<size> cover.
export const LANGUAGES = ['en_us', 'zh_cn', 'zh_tw'];
export const SIZES = ['640x960', '720x1280', '1536x2048'];

const GAP = 10;
const GROUP_GAP = 28;
const HEADING = 30;
const CAPTION = 20;
const GROUND = '#1c1830';
// The driver names a shot NAME-LANGUAGE-SIZE.png, with the language as the device spells it.
const SHOT = /^(\w+)-[\w-]+-(\d+x\d+)\.png$/;

/** The shots in `folder`/LANGUAGE by screen, then by "language size"; screens in name order. */
export function readShots(folder) {
  const screens = new Map();
  for (const language of LANGUAGES) {
    const languageDir = path.join(folder, language);
    for (const file of fs.existsSync(languageDir) ? fs.readdirSync(languageDir) : []) {
      const match = SHOT.exec(file);
      if (!match) continue;
      const [, name, size] = match;
      if (!screens.has(name)) screens.set(name, new Map());
      screens.get(name).set(`${language} ${size}`, path.join(languageDir, file));
    }
  }
  return new Map([...screens].sort(([a], [b]) => a.localeCompare(b)));
}

const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

/** One row: the screen's name, then each size's languages together. A shot that is missing is a marked gap. */
function drawRow(name, shots, y, height) {
  const parts = [`<text x="${GAP}" y="${y + 22}" font-size="22" fill="#f0dca0">${escapeXml(name)}</text>`];
  let x = GAP;
  const top = y + HEADING + CAPTION;
  for (const size of SIZES) {
    const [w, h] = size.split('x').map(Number);
    const width = Math.round((height * w) / h);
    for (const language of LANGUAGES) {
      const file = shots.get(`${language} ${size}`);
      parts.push(`<text x="${x}" y="${top - 5}" font-size="15" fill="#aaa2c4">${language} ${size}</text>`);
      if (file) {
        const bytes = fs.readFileSync(file);
        const [pw, ph] = pngSize(bytes);
        const shown = Math.min(width / pw, height / ph);
        parts.push(
          `<image x="${x}" y="${top}" width="${pw * shown}" height="${ph * shown}" ` +
            `href="data:image/png;base64,${bytes.toString('base64')}"/>`,
        );
      } else {
        parts.push(
          `<rect x="${x}" y="${top}" width="${width}" height="${height}" fill="#401820" stroke="#e04050"/>`,
          `<text x="${x + 8}" y="${top + 28}" font-size="18" fill="#ff8090">no shot</text>`,
        );
      }
      x += width + GAP;
    }
    x += GROUP_GAP - GAP;
  }
  return { drawing: parts.join(''), width: x - GROUP_GAP + GAP, bottom: top + height + GAP };
}

/** Writes sheet-01.png… into `outDir`, `perSheet` screens to a sheet, each shot `height` pixels high; only the named
 * screens, if any are. */
export function writeScreenSheets({ shotsDir, outDir, perSheet = 3, height = 320, names = [] }) {
  const screens = [...readShots(shotsDir)].filter(([name]) => names.length === 0 || names.includes(name));
  if (screens.length === 0) throw new Error(`no shots of screens in ${shotsDir}`);
  fs.mkdirSync(outDir, { recursive: true });
  for (const old of fs.readdirSync(outDir).filter((file) => /^sheet-\d+\.png$/.test(file)))
    fs.rmSync(path.join(outDir, old));
  const sheets = [];
  for (let first = 0; first < screens.length; first += perSheet) {
    let [bottom, width] = [0, 0];
    const rows = screens.slice(first, first + perSheet).map(([name, shots]) => {
      const row = drawRow(name, shots, bottom, height);
      [bottom, width] = [row.bottom, Math.max(width, row.width)];
      return row.drawing;
    });
    const file = path.join(outDir, `sheet-${String(sheets.length + 1).padStart(2, '0')}.png`);
    const backdrop = `<rect width="${width}" height="${bottom}" fill="${GROUND}"/>`;
    writeWhole(file, renderPicture(svgDocument(width, bottom, [backdrop, rows]), file));
    sheets.push({ file, screens: screens.slice(first, first + perSheet).map(([name]) => name) });
  }
  return sheets;
}

/** Runs one sweep of the driver; resolves to what it said on failure, or to nothing. */
function sweepOnce({ drive, shotsDir, language, size, names }) {
  const args = ['--player', 'veteran', '--lang', language, '--size', size, '--shots', path.join(shotsDir, language)];
  return new Promise((resolve) => {
    const child = spawn(drive, args, { stdio: ['pipe', 'pipe', 'pipe'] });
    let output = '';
    child.stdout.on('data', (chunk) => (output += chunk));
    child.stderr.on('data', (chunk) => (output += chunk));
    child.on('error', (error) => resolve(`${language} ${size}: ${error.message}`));
    child.on('close', (status) => resolve(status === 0 ? '' : `${language} ${size}:\n${output.trim()}`));
    child.stdin.end(['sweep', ...names].join(' ') + '\n');
  });
}

/** Shoots the named screens, or all that are built, in every language and size, `jobs` sweeps at a time. */
export async function shootScreens({ drive, shotsDir, names = [], jobs = 3, report = () => {} }) {
  if (!fs.existsSync(drive)) throw new Error(`${drive} is missing: build it first`);
  const runs = LANGUAGES.flatMap((language) => SIZES.map((size) => ({ drive, shotsDir, language, size, names })));
  const faults = [];
  const next = async () => {
    for (let run = runs.shift(); run; run = runs.shift()) {
      const fault = await sweepOnce(run);
      report(`${run.language} ${run.size}: ${fault ? 'shot, with faults' : 'shot'}`);
      if (fault) faults.push(fault);
    }
  };
  await Promise.all(Array.from({ length: jobs }, next));
  return faults;
}
