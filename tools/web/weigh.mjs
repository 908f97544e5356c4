// Weighs what the page fetches over the wire, in headless Chromium from tools/web/serve.py: before the first
// frame, before the street can open, before the pop-ups can, and for each dish when it is the first chosen.
//   node --experimental-websocket tools/web/weigh.mjs [BUILD_WEB]     (default: build-web)
import {spawn} from 'node:child_process';
import {createServer} from 'node:net';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch} from '../../tests/web/devtools.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const buildFolder = process.argv[2] ?? 'build-web';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

const port = await new Promise((resolve) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const {port: free} = probe.address();
    probe.close(() => resolve(free));
  });
});
const server = spawn('python3', [join(here, 'serve.py'), buildFolder, String(port)], {stdio: 'ignore'});
const url = `http://127.0.0.1:${port}/`;
for (let tries = 0; !(await fetch(url).then(() => true, () => false)); ++tries) {
  if (tries > 100) throw new Error('the server did not start');
  await sleep(50);
}

const page = await launch({width: 1024, height: 768});
// Each response's bytes on the wire, headers and all, as the browser counts them.
const finished = [];
const urls = new Map();
page.on('Network.responseReceived', ({requestId, response}) => urls.set(requestId, response.url));
page.on('Network.loadingFinished', ({requestId, encodedDataLength}) => {
  finished.push({url: urls.get(requestId) ?? '', bytes: encodedDataLength});
});
await page.send('Network.enable');
await page.send('Network.setCacheDisabled', {cacheDisabled: true});
await page.send('Runtime.enable');

const until = async (expression) => {
  for (let waited = 0; !(await page.evaluate(expression).catch(() => false)); waited += 10) {
    if (waited > 60000) throw new Error(`still not so after a minute: ${expression}`);
    await sleep(10);
  }
};
const total = () => finished.reduce((sum, response) => sum + response.bytes, 0);
const hasCome = (pack) => `Module.tiffin && !Module.tiffin.isFetching('${pack}')`;

const lines = [];
for (const dish of [1, 2, 3, 4, 5, 6, 7]) {
  finished.length = 0;
  await page.send('Page.navigate', {url});
  await until('(Module.tiffin?.clock ?? 0) > 0');
  const firstFrame = total();
  if (dish === 1) {
    const what = finished.map((r) => `${r.url.replace(url, '') || 'index.html'} ${megabytes(r.bytes)}`);
    lines.push(`before the first frame: ${megabytes(firstFrame)} (${what.join(', ')})`);
    await until(hasCome('street'));
    lines.push(`before the street: ${megabytes(total())}`);
    await until(hasCome('soon'));
    lines.push(`before the pop-ups, the loading screen and the music: ${megabytes(total())}`);
  }
  await until(hasCome('soon'));
  const menus = total();
  await until(hasCome(`dish-${dish}`));  // the question itself sets the dish's packs on their way
  lines.push(`dish ${dish}, chosen first: ${megabytes(total() - menus)}`);
}
for (const line of lines) console.log(line);
await page.close();
server.kill();
