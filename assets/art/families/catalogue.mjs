// The tables' own lists of things and creatures: every picture family is drawn for the ids these hold.
import { fileURLToPath } from 'node:url';
import { catalogue } from '../../../tools/content/catalogue.mjs';

export const CONTENT = catalogue(fileURLToPath(new URL('../../config', import.meta.url)));
