// The glossary's check: no text that a player reads gives a glossary term another name. assets/config/glossary.tsv
// explains its columns.
import { readSheet } from './sources.mjs';

export const GLOSSARY_LANGUAGES = ['en_us', 'zh_cn', 'zh_tw'];

const unescape = (text) =>
  text
    .replace(/&#(\d+);/g, (_, code) => String.fromCodePoint(Number(code)))
    .replaceAll('&quot;', '"')
    .replaceAll('&lt;', '<')
    .replaceAll('&gt;', '>')
    .replaceAll('&apos;', "'")
    .replaceAll('&amp;', '&');

/**
 * Every text that a player reads in `language`, as { where, text }, from the generated files: the text files' values,
 * help titles and paragraphs, and the server's notices written out per language.
 */
export function visibleTexts(files, language) {
  const found = [];
  for (const [file, content] of files) {
    const patterns = file.startsWith(`config/localize/${language}/`)
      ? [/<s id="([^"]*)" v="([^"]*)"/g, /<Item id="([^"]*)" title="([^"]*)"/g, /<Content>()([^<]*)<\/Content>/g]
      : file.startsWith('remote/')
        ? [new RegExp(`<${language}>()([^<]*)</${language}>`, 'g')]
        : [];
    for (const pattern of patterns) {
      for (const [, id, text] of content.matchAll(pattern)) found.push({ where: `${file}${id ? ` "${id}"` : ''}`, text: unescape(text) });
    }
  }
  return found;
}

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const isLatin = (word) => /^[\x20-\x7e]+$/.test(word);

/** A refused name's test on a text: whole words in Latin letters, any case unless it is written in capitals. */
function refusal(name) {
  if (name.startsWith('=')) return (text) => text.trim() === name.slice(1);
  if (!isLatin(name)) return (text) => text.includes(name);
  const pattern = new RegExp(`\\b${escapeRegExp(name)}\\b`, name === name.toUpperCase() ? '' : 'i');
  return (text) => pattern.test(text);
}

export function readGlossary(sourceDir) {
  return readSheet(sourceDir, 'glossary.tsv').map((row) => ({
    origin: row.origin,
    terms: Object.fromEntries(GLOSSARY_LANGUAGES.map((language) => [language, String(row[language])])),
    refused: Object.fromEntries(
      GLOSSARY_LANGUAGES.map((language) => {
        const cell = String(row[`refused_${language}`]);
        return [language, cell === '-' ? [] : cell.split(',').map((name) => name.trim())];
      }),
    ),
  }));
}

/** The faults of the generated `files` against the glossary, one line each: another name, or a term no text uses. */
export function glossaryFaults(glossary, files) {
  const faults = [];
  for (const language of GLOSSARY_LANGUAGES) {
    const texts = visibleTexts(files, language);
    // Longer terms first, so that a term holding another is set aside whole.
    const terms = glossary.map((row) => row.terms[language]).sort((a, b) => b.length - a.length);
    const setAside = new RegExp(terms.map(escapeRegExp).join('|'), language === 'en_us' ? 'gi' : 'g');
    const rest = texts.map(({ where, text }) => ({ where, text, rest: text.replace(setAside, '\u0000') }));
    for (const row of glossary) {
      const term = row.terms[language];
      if (!rest.some(({ text }) => (language === 'en_us' ? text.toLowerCase() : text).includes(language === 'en_us' ? term.toLowerCase() : term))) {
        faults.push(`${row.origin}: no ${language} text says "${term}"`);
      }
      for (const name of row.refused[language]) {
        const refused = refusal(name);
        for (const { where, text, rest: left } of rest) {
          if (refused(name.startsWith('=') ? text : left)) faults.push(`${where} (${language}) says "${name}" for "${term}": ${text}`);
        }
      }
    }
  }
  return faults;
}
