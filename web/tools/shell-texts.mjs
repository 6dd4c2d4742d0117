// The page shell's own texts in every catalogue's language, for page.js:
//   shellTexts(pageScript, poFolder) -> 'window.orvaneShellTexts = {...};'
// The texts are the literals of page.js's tr('...') calls (scripts/extract-messages
// puts them in the template); a language's entry holds those its .po translates.
import { readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';

// A .po string literal's value (the part between the quotes, escapes undone).
const unquote = (literal) => JSON.parse(literal);

// msgid -> msgstr of a .po file's translated singular entries.
export function readPo(text) {
  const entries = new Map();
  let field = null;
  let id = '';
  let str = '';
  const flush = () => {
    if (id && str) entries.set(id, str);
    id = str = '';
    field = null;
  };
  for (const line of text.split('\n')) {
    if (line.startsWith('msgid ')) {
      flush();
      field = 'id';
      id = unquote(line.slice(6));
    } else if (line.startsWith('msgstr ')) {
      field = 'str';
      str = unquote(line.slice(7));
    } else if (line.startsWith('"') && field) {
      if (field === 'id') id += unquote(line); else str += unquote(line);
    } else if (line.startsWith('msgid_plural') || line.startsWith('msgstr[')) {
      field = null;  // plural entries: page.js has none
    }
  }
  flush();
  return entries;
}

export function shellTexts(pageScript, poFolder) {
  const page = readFileSync(pageScript, 'utf8');
  const wanted = [...page.matchAll(/\btr\('((?:[^'\\]|\\.)*)'\)/g)].map((match) => match[1].replace(/\\'/g, "'"));
  const languages = {};
  for (const file of readdirSync(poFolder).filter((name) => name.endsWith('.po')).sort()) {
    const catalogue = readPo(readFileSync(join(poFolder, file), 'utf8'));
    const texts = {};
    for (const text of wanted) if (catalogue.has(text)) texts[text] = catalogue.get(text);
    languages[basename(file, '.po')] = texts;
  }
  return `window.orvaneShellTexts = ${JSON.stringify(languages)};\n`;
}
