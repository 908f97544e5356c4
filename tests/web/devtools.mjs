// A small client of Chromium's DevTools protocol, and a static server for the page, for the browser test.
import {spawn} from 'node:child_process';
import {createServer} from 'node:http';
import {mkdtempSync, readFileSync, rmSync, statSync} from 'node:fs';
import {extname, join, normalize} from 'node:path';

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json'};

/** Serves `folder` on 127.0.0.1 at a free port; resolves to the server and its address. */
export function serve(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
    try {
      const bytes = readFileSync(file);
      response.writeHead(200, {'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                               'Content-Length': bytes.length, 'Cache-Control': 'no-store'});
      response.end(bytes);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({server, url: `http://127.0.0.1:${server.address().port}/`});
  }));
}

/** Whether any process of the group is still running. */
function groupRuns(group) {
  try {
    process.kill(-group, 0);
    return true;
  } catch {
    return false;
  }
}

/**
 * Starts headless Chromium with a fresh profile in `folder`, and resolves to a connection to its first page.
 * Its `close` ends the browser and all its helper processes, and removes the profile once they have gone.
 */
export async function launch({width, height}, folder) {
  const profile = mkdtempSync(join(folder, 'browser-profile-'));
  const flags = ['--headless', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--disable-quic', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required',
                 `--user-data-dir=${profile}`, `--window-size=${width},${height}`, '--remote-debugging-port=0',
                 'about:blank'];
  if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
  // In a process group of its own, so that its helpers can be ended with it, whatever becomes of this one.
  const browser = spawn(process.env.CHROMIUM ?? 'chromium', flags,
                        {stdio: ['ignore', 'ignore', 'pipe'], detached: true});
  const group = browser.pid;
  process.on('exit', () => {
    if (groupRuns(group)) process.kill(-group, 'SIGKILL');
  });
  const address = await new Promise((resolve, reject) => {
    let seen = '';
    browser.stderr.on('data', (chunk) => {
      seen += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
      if (found) resolve(found[1]);
    });
    browser.on('exit', (code) => reject(new Error(`chromium ended (${code}) before it listened:\n${seen}`)));
  });
  const port = new URL(address).port;
  const pages = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const connection = await Connection.open(pages.find((page) => page.type === 'page').webSocketDebuggerUrl);
  await connection.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: false});
  connection.close = async () => {
    connection.socket.close();
    process.kill(-group, 'SIGTERM');
    for (let waited = 0; groupRuns(group) && waited < 10000; waited += 50) {
      if (waited === 5000) process.kill(-group, 'SIGKILL');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    if (groupRuns(group)) console.log('the browser\'s processes outlived it by ten seconds');
    rmSync(profile, {recursive: true, force: true});
  };
  return connection;
}

class Connection {
  static open(address) {
    const socket = new WebSocket(address);
    return new Promise((resolve, reject) => {
      socket.onopen = () => resolve(new Connection(socket));
      socket.onerror = () => reject(new Error(`cannot reach ${address}`));
    });
  }

  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = new Map();
    socket.onmessage = (message) => {
      const data = JSON.parse(message.data);
      if (data.id && this.waiting.has(data.id)) {
        const {resolve, reject, method} = this.waiting.get(data.id);
        this.waiting.delete(data.id);
        data.error ? reject(new Error(`${method}: ${data.error.message}`)) : resolve(data.result);
      } else if (data.method) {
        for (const listener of this.listeners.get(data.method) ?? []) listener(data.params);
      }
    };
  }

  send(method, params = {}) {
    const id = this.next++;
    this.socket.send(JSON.stringify({id, method, params}));
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject, method}));
  }

  on(method, listener) {
    this.listeners.set(method, [...(this.listeners.get(method) ?? []), listener]);
  }

  /** The value of a JavaScript expression in the page, awaited if it is a promise. */
  async evaluate(expression) {
    const {result, exceptionDetails} =
        await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  }
}

export function fileSize(path) {
  return statSync(path).size;
}
