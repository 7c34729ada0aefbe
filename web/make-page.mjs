// web/make-page.mjs: writes the page with its own texts (content/web/page_texts.json) put in place.
// Usage: node web/make-page.mjs TEMPLATE.html TEXTS.json OUT.html
import { readFileSync, writeFileSync } from 'node:fs';

const [template, textsFile, out] = process.argv.slice(2);
const marker = '/*BEDLOCK_PAGE_TEXTS*/null';
const page = readFileSync(template, 'utf8');
if (!page.includes(marker)) {
  console.error(`web: ${template} has no ${marker} for the page's texts`);
  process.exit(1);
}
let texts;
try {
  texts = JSON.parse(readFileSync(textsFile, 'utf8'));
} catch (error) {
  console.error(`web: ${textsFile} is not valid JSON: ${error.message}`);
  process.exit(1);
}
for (const [key, entry] of Object.entries(texts)) {
  if (typeof entry?.name_EN !== 'string' || typeof entry?.name_VI !== 'string') {
    console.error(`web: ${textsFile}: "${key}" needs the texts name_EN and name_VI`);
    process.exit(1);
  }
}
// Inside a <script>, "</" would end the script early.
const inline = JSON.stringify(texts).replace(/<\//g, '<\\/');
writeFileSync(out, page.replace(marker, inline));
