// Turns an SVG into PNG or JPEG bytes, and samples into MP3 bytes.
import { Resvg } from '@resvg/resvg-js';
import jpeg from 'jpeg-js';
import { execFileSync } from 'node:child_process';
import { FONT_FAMILY, fontFilesFor } from './fonts.mjs';
import { SAMPLE_RATE } from './outputs.mjs';

const JPEG_QUALITY = 92;

export function renderPicture(svg, name) {
  const opaque = name.endsWith('.jpg');
  const font = { loadSystemFonts: false, fontFiles: fontFilesFor(svg), defaultFontFamily: FONT_FAMILY };
  const image = new Resvg(svg, { font, ...(opaque && { background: '#000' }) }).render();
  if (!opaque) return image.asPng();
  return jpeg.encode({ data: image.pixels, width: image.width, height: image.height }, JPEG_QUALITY).data;
}

/** Writes to a file, not a pipe: only then does lame record the padding that a gapless loop needs. */
export function encodeSound(samples, bitrate, file) {
  const channels = typeof samples[0] === 'number' ? [samples] : samples;
  const pcm = new Int16Array(channels[0].length * channels.length);
  channels.forEach((channel, offset) => {
    for (let i = 0; i < channel.length; i++) {
      pcm[i * channels.length + offset] = Math.round(Math.max(-1, Math.min(1, channel[i])) * 32767);
    }
  });
  const kilohertz = String(SAMPLE_RATE / 1000);
  const format = ['-r', '-s', kilohertz, '--resample', kilohertz, '-m', channels.length === 1 ? 'm' : 'j'];
  // Even when quiet, lame warns about raw input; what it says still reaches the error if it fails.
  const streams = { input: Buffer.from(pcm.buffer), stdio: 'pipe' };
  execFileSync('lame', ['--quiet', ...format, '-b', String(bitrate), '-', file], streams);
}
