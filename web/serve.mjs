// web/serve.mjs: `make web-serve` — serves the static page folder on 127.0.0.1, with its brotli or gzip copies.
// Usage: node web/serve.mjs [--dir DIR] [--port N]     (defaults: build/web/site, 8731; port 0 picks a free one)
// Any static web server serves the folder as well; this one only adds the compressed copies web/build.sh made.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

function parseArguments(argv) {
  const options = { dir: resolve(fileURLToPath(new URL('../build/web/site', import.meta.url))), port: 8731 };
  for (let i = 0; i < argv.length; ++i) {
    const name = argv[i];
    const value = argv[i + 1];
    if (name === '--dir' && value) { options.dir = resolve(value); ++i; }
    else if (name === '--port' && /^\d{1,5}$/.test(value || '') && Number(value) < 65536) { options.port = Number(value); ++i; }
    else throw new Error(`unknown or incomplete option '${name}' (options: --dir DIR, --port N)`);
  }
  return options;
}

function fileAt(path) {
  try {
    const stat = statSync(path);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

// Answers the page's files only: the path is decoded once and must stay inside the folder.
export function startServer({ dir, port }) {
  const root = resolve(dir);
  if (!fileAt(join(root, 'index.html'))) throw new Error(`${root} has no index.html; run make web first`);
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let relative;
    try {
      relative = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (relative.endsWith('/')) relative += 'index.html';
    const path = resolve(root, '.' + relative);
    const plain = (path === root || path.startsWith(root + sep)) ? fileAt(path) : null;
    if (!plain) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    const accepted = String(request.headers['accept-encoding'] || '');
    let sent = path;
    let stat = plain;
    const headers = {
      'Content-Type': TYPES[extname(path)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      const packed = new RegExp(`\\b${encoding}\\b`).test(accepted) && fileAt(path + suffix);
      if (packed) {
        sent = path + suffix;
        stat = packed;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${headers['Content-Encoding'] || ''}"`;
    headers.ETag = tag;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent).pipe(response);
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolvePromise(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`web-serve: ${error.message}`);
    process.exit(2);
  }
  startServer(options).then((server) => {
    console.log(`web-serve: ${options.dir} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
  }, (error) => {
    const why = error.code === 'EADDRINUSE' ? `port ${options.port} is in use (pick another with --port N)` : error.message;
    console.error(`web-serve: ${why}`);
    process.exit(1);
  });
}
