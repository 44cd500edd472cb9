// Conversation.xml, and the triples that hang each conversation on its stage.
import { padded } from './numbers.mjs';
import { readSheet } from './sources.mjs';
import { text } from './texts.mjs';
import { group } from './xml.mjs';

/** A moment's tile (0 the boss, 1 the start) and whether it comes after the encounter. */
const MOMENTS = { start: [1, 0], before: [0, 0], after: [0, 1] };

/** The conversations in story order, each with its `dlg` triple. Lines are numbered from 1 through the whole story. */
export function readConversations({ roles }, sourceDir) {
  const conversations = [];
  readSheet(sourceDir, 'world/story.tsv').forEach((line, index) => {
    const { stage, moment, speaker, origin } = line;
    const key = speaker === 'boss' ? `boss${Math.floor(stage / 100)}` : speaker;
    const role = roles.find((candidate) => candidate.key === key);
    if (!role) throw new Error(`${origin}: there is no speaker "${speaker}"`);
    if (!(moment in MOMENTS)) throw new Error(`${origin}: the moments are ${Object.keys(MOMENTS).join(', ')}`);
    if (conversations.at(-1)?.stage !== stage || conversations.at(-1).moment !== moment) {
      const id = conversations.length + 1;
      conversations.push({ id, stage, moment, dlg: [...MOMENTS[moment], id], lines: [] });
    }
    conversations.at(-1).lines.push({ ...line, id: index + 1, role: role.id });
  });
  return conversations;
}

export function storyContent(catalogue, sourceDir) {
  const { roles } = catalogue;
  const conversations = readConversations(catalogue, sourceDir);
  const row = ({ id, lines }) => ({ id, role: lines.map(({ role }) => role), start: lines[0].id, count: lines.length });
  return {
    tables: {
      'config/Conversation.xml': [group('Role', 'Role', roles.map(({ id }) => ({ id }))), group('c', 'C', conversations.map(row))],
    },
    texts: [
      ...roles.map(({ id, en, zh, origin }) => text('Story', `cr${padded(id, 4)}`, en, zh, origin)),
      ...conversations.flatMap(({ lines }) => lines).map(({ id, en, zh, origin }) => text('Story', `c${id}`, en, zh, origin)),
    ],
  };
}
