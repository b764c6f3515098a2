// Debian's nginx serving the built site with the shipped configuration
// (dist/web/nimbleroot.nginx) on 127.0.0.1: a private prefix of its own in a temporary
// folder, its listen and root lines changed to that address and folder, stopped at the end.
// Resolves to what serve() in server.mjs does: {url, setRoot(dir), served(), bytesSent(),
// close()}.

import {spawn} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, symlinkSync,
        writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteConfig = path.resolve(here, '../../dist/web/nimbleroot.nginx');
const nginx = '/usr/sbin/nginx';
const brotliModule = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

// Why nginx cannot serve the tests here, or null when it can.
export function nginxMissing() {
  if (!existsSync(nginx)) return `no "${nginx}" (Debian package nginx; scripts/install-deps web)`;
  if (!existsSync(brotliModule)) {
    return `no "${brotliModule}" (Debian package libnginx-mod-http-brotli-static)`;
  }
  return null;
}

// A port nothing listens on at 127.0.0.1 now.
export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The shipped server block, listening on the port and serving the folder.
export function siteBlock(port, root) {
  const text = readFileSync(siteConfig, 'utf8');
  const listen = /^(\s*)listen\s+[^;]+;/m, rootLine = /^(\s*)root\s+[^;]+;/m;
  if (!listen.test(text) || !rootLine.test(text)) {
    throw new Error(`${siteConfig}: no "listen" or "root" line to serve the tests with`);
  }
  return text.replace(listen, `$1listen 127.0.0.1:${port};`).replace(rootLine, `$1root ${root};`);
}

// Each request of the access log: the file, the bytes of its body and all it sent.
function sentLog(prefix) {
  const log = readFileSync(path.join(prefix, 'logs/access.log'), 'utf8');
  return log.split('\n').filter(Boolean).map((line) => {
    const [body, wire, ...name] = line.split(' ');  // a file's name may hold spaces
    const uri = name.join(' ');
    const file = uri.replace(/^\//, '');  // nginx's $uri is decoded already
    return {file: file === '' || file.endsWith('/') ? file + 'index.html' : file,
            bytes: Number(body), wire: Number(wire)};
  });
}

export async function serveWithNginx(root) {
  const missing = nginxMissing();
  if (missing) throw new Error(missing);
  const prefix = mkdtempSync(path.join(os.tmpdir(), 'nimbleroot-nginx-'));
  // The root is a link, so that another build can be served at the same address.
  const link = path.join(prefix, 'site');
  const point = (dir) => {
    const next = path.join(prefix, 'site.next');
    symlinkSync(path.resolve(dir), next);
    renameSync(next, link);
  };
  point(root);
  for (const dir of ['logs', 'temp']) mkdirSync(path.join(prefix, dir));
  const port = await freePort();
  writeFileSync(path.join(prefix, 'site.conf'), siteBlock(port, link));
  // Run as whoever runs the tests: as root, workers of nginx's usual user could not read a
  // site kept in a private temporary folder.
  const user = process.getuid && process.getuid() === 0 ? 'user root root;\n' : '';
  writeFileSync(path.join(prefix, 'nginx.conf'), `${user}daemon off;
pid ${prefix}/nginx.pid;
error_log ${prefix}/logs/error.log warn;
load_module ${brotliModule};
events { worker_connections 128; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    log_format sent '$body_bytes_sent $bytes_sent $uri';
    access_log ${prefix}/logs/access.log sent;
    client_body_temp_path ${prefix}/temp/body;
    proxy_temp_path ${prefix}/temp/proxy;
    fastcgi_temp_path ${prefix}/temp/fastcgi;
    uwsgi_temp_path ${prefix}/temp/uwsgi;
    scgi_temp_path ${prefix}/temp/scgi;
    include ${prefix}/site.conf;
}
`);
  const server = spawn(nginx, ['-p', prefix, '-c', path.join(prefix, 'nginx.conf'),
                               '-e', path.join(prefix, 'logs/error.log')],
                       {stdio: ['ignore', 'ignore', 'pipe']});
  let errors = '';
  server.stderr.on('data', (d) => { errors += d; });
  const exited = new Promise((resolve) => server.once('exit', resolve));
  const url = `http://127.0.0.1:${port}/`;
  // Up once it answers; nginx that stops first says why on its standard error.
  const end = Date.now() + 10000;
  for (;;) {
    if (server.exitCode !== null) {
      rmSync(prefix, {recursive: true, force: true});
      throw new Error(`nginx stopped at once: ${errors.trim()}`);
    }
    try {
      if ((await fetch(url + 'files.json')).ok) break;
    } catch { /* not yet listening */ }
    if (Date.now() > end) {
      server.kill('SIGQUIT');
      throw new Error(`nginx did not answer on ${url} within 10 s: ${errors.trim()}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return {
    url,
    setRoot: point,
    // As serve() in server.mjs: what was sent, from nginx's log of it.
    served: () => sentLog(prefix).map(({file, bytes}) => ({file, bytes})),
    bytesSent: () => sentLog(prefix).reduce((n, r) => n + r.wire, 0),
    close: async () => {
      server.kill('SIGQUIT');  // a graceful stop: workers finish what they send
      await exited;
      rmSync(prefix, {recursive: true, force: true});
    },
  };
}
