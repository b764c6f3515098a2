// A tiny static server for the built site, on loopback only. Like a real one set up as
// the README says, it sends a file's ".br" or ".gz" copy to a browser that takes it.

import {createReadStream} from 'node:fs';
import {access, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.ogg': 'audio/ogg',
  '.aac': 'audio/aac',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json',
};

// Serves root on 127.0.0.1 at a free port; resolves to {url, close(), setRoot(dir),
// served(), bytesSent()}, setRoot serving another folder (another build) at the same
// address from then on; served each file sent, {file, bytes} with the bytes of its body,
// in the order sent; bytesSent the bytes written to the browsers so far, headers included.
export async function serve(root) {
  let base = path.resolve(root);
  const served = [];
  const server = createServer(async (req, res) => {
    let file;
    try {
      const url = new URL(req.url, 'http://127.0.0.1');
      file = path.join(base, decodeURIComponent(url.pathname));
      if (file !== base && !file.startsWith(base + path.sep)) throw new Error('outside');
      if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      await stat(file);
    } catch {
      res.writeHead(404, {'content-type': 'text/plain'}).end('not found\n');
      return;
    }
    const headers = {
      'content-type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'cache-control': 'no-store',
    };
    let body = file;
    const accepted = String(req.headers['accept-encoding'] || '');
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!new RegExp(`\\b${encoding}\\b`).test(accepted)) continue;
      try {
        await access(file + suffix);
      } catch {
        continue;
      }
      body = file + suffix;
      headers['content-encoding'] = encoding;
      headers['vary'] = 'accept-encoding';
      break;
    }
    res.writeHead(200, headers);
    served.push({file: path.relative(base, file), bytes: (await stat(body)).size});
    createReadStream(body).pipe(res);
  });
  const sockets = new Set();
  let closedBytes = 0;
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    setRoot: (dir) => { base = path.resolve(dir); },
    served: () => served.slice(),
    bytesSent: () => [...sockets].reduce((n, s) => n + s.bytesWritten, closedBytes),
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
