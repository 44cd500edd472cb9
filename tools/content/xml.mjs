// Writes the XML of the tables: a root, named groups, and rows whose lists are JSON inside attributes.

const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', '\n': '&#10;' };

export const escapeXml = (text) => String(text).replace(/[&<>"\n]/g, (character) => ENTITIES[character]);

/** One element. Undefined attributes are left out; `content` is XML already. */
export function element(name, attributes, content) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${key}="${escapeXml(Array.isArray(value) ? JSON.stringify(value) : value)}"`)
    .join('');
  return content === undefined ? `<${name}${written}/>` : `<${name}${written}>${content}</${name}>`;
}

export const group = (name, rowName, rows) =>
  element('Group', { name }, `\n${rows.map((row) => `  ${element(rowName, row)}\n`).join('')}`);

export const document = (children) => `<?xml version="1.0" encoding="utf-8"?>\n<Root>\n${children.join('\n')}\n</Root>\n`;

/** The document with more children at the end of its root. */
export function appended(xml, children) {
  const end = xml.lastIndexOf('</');
  return `${xml.slice(0, end)}${children.join('\n')}\n${xml.slice(end)}`;
}
