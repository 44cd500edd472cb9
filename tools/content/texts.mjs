// Merges the topics under texts/<File>/ and the generated names into each language's text files.
import { listFolder, readLines } from './sources.mjs';
import { toTraditional } from './traditional.mjs';
import { document, element, escapeXml } from './xml.mjs';

const HELP_FILE = 'HelpString';
const FILES = [
  'LocalString', 'EquipName', 'StageName', 'ItemName', 'PlayerName', 'MonsterName', 'Story', 'NewerString',
  'BuyItemString', 'Intro', HELP_FILE,
];
/** A language's folder, and the member of a text that holds it. */
const LANGUAGES = { en_us: 'en', zh_cn: 'zh', zh_tw: 'tw' };

/** A text of `file`. `origin` names its source line in errors. */
export const text = (file, key, en, zh, origin) => ({
  file,
  key,
  en: String(en).replaceAll('\\n', '\n'),
  zh: String(zh).replaceAll('\\n', '\n'),
  origin,
});

export function readTexts(sourceDir) {
  return listFolder(sourceDir, 'texts').flatMap((file) => {
    if (!FILES.includes(file)) throw new Error(`texts/${file}: the text files are ${FILES.join(', ')}`);
    return listFolder(sourceDir, `texts/${file}`)
      .flatMap((topic) => readLines(sourceDir, `texts/${file}/${topic}`))
      .map(({ cells, origin }) => {
        if (cells.length !== 3 || cells.includes('')) {
          throw new Error(`${origin}: expected a key, English and Chinese, parted by tabs`);
        }
        return text(file, ...cells, origin);
      });
  });
}

const formatArguments = (format) =>
  [...format.matchAll(/%%|%[-+0]*\d*(?:\.\d+)?l*([dusfxc])/g)].flatMap((match) => match[1] ?? []).join('');

function check(texts) {
  const origins = new Map();
  for (const { key, en, zh, origin } of texts) {
    if (origins.has(key)) throw new Error(`${origin}: the key "${key}" is already defined at ${origins.get(key)}`);
    origins.set(key, origin);
    const [english, chinese] = [en, zh].map(formatArguments);
    if (english !== chinese) {
      throw new Error(`${origin}: "${key}" takes the arguments [${english}] in English but [${chinese}] in Chinese`);
    }
  }
}

const stringElements = (texts, language) => texts.map((entry) => element('s', { id: entry.key, v: entry[language] }));

/** "help3" is the title of help topic 3; "help3.1", "help3.2"… are its paragraphs, in file order. */
function helpElements(texts, language) {
  const topics = new Map();
  for (const entry of texts) {
    const [, id, paragraph] = entry.key.match(/^help(\d+)(\.\d+)?$/) ?? [];
    if (id === undefined || (paragraph && !topics.has(id))) {
      throw new Error(`${entry.origin}: a help topic is "helpN", followed by "helpN.1", "helpN.2"…`);
    }
    if (paragraph) topics.get(id).content += element('Content', {}, escapeXml(entry[language]));
    else topics.set(id, { title: entry[language], content: '' });
  }
  return [...topics].map(([id, { title, content }]) => element('Item', { id, title }, content));
}

/** The [path, XML] of every text file in every language. */
export function localize(texts) {
  check(texts);
  const traditional = toTraditional(texts.map(({ zh }) => zh));
  const translated = texts.map((entry, i) => ({ ...entry, tw: traditional[i] }));
  return FILES.flatMap((file) => {
    const entries = translated.filter((entry) => entry.file === file);
    const elements = file === HELP_FILE ? helpElements : stringElements;
    return Object.entries(LANGUAGES).map(([folder, language]) => [
      `config/localize/${folder}/${file}.xml`,
      document(elements(entries, language)),
    ]);
  });
}
