// Writes XML property lists: dictionaries of texts, numbers, booleans and further dictionaries.
import { escapeXml } from './svg.mjs';

function element(value, indent) {
  if (typeof value === 'boolean') return `<${value}/>`;
  if (typeof value === 'number') return `<real>${value}</real>`;
  if (typeof value === 'string') return `<string>${escapeXml(value)}</string>`;
  const inner = indent + '  ';
  const lines = Object.entries(value).map(([key, v]) => `${inner}<key>${escapeXml(key)}</key>${element(v, inner)}\n`);
  return `<dict>\n${lines.join('')}${indent}</dict>`;
}

export const plist = (dictionary) =>
  `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${element(dictionary, '')}\n</plist>\n`;
