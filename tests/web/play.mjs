// Plays the game in headless Chromium by touch events and holds its screenshots against the desktop build's:
//   node --experimental-websocket tests/web/play.mjs BUILD_WEB PLAYED OUT
// PLAYED is what `replay --touches` printed while the desktop build played the same script: its touches, at
// their times, are sent to the page at the same times, and at each "mark NAME" both builds' pictures are held
// side by side. Then the sound is switched off, the page reloaded, and the setting must have been kept.
// Any console error or uncaught exception fails the test.
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {launch, serve} from './devtools.mjs';

const [buildFolder, playedFile, outFolder] = process.argv.slice(2);
const size = {width: 1024, height: 768};
// A pixel matches if no channel is further off than this, and a picture if this share of pixels match. The
// page's clock is held still at the moment of the desktop's screenshot, so only what the two builds draw apart
// differs: the browser's frames fall at other times than the desktop's steady sixtieths, which puts what moves
// (rocking buttons, flames, steam) up to a frame apart, and the software renderer rounds its own way.
const kChannelTolerance = 24;
const kShareThatMatches = 0.97;

const failures = [];
const fail = (text) => {
  failures.push(text);
  console.log(`FAIL ${text}`);
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const played = readFileSync(playedFile, 'utf8').split('\n').map((line) => line.trim().split(' '))
                   .filter((words) => words.length >= 2);
const touches = played.filter((words) => words[1] === 'touch');
const marks = played.filter((words) => words[1] === 'mark');
// Each touch is timed from the start of its screen, which in the browser may come later: a dish's files are
// fetched when it is chosen.
const screenStarts = played.filter((words) => words[1] === 'screen').map((words) => Number(words[0]));

const {server, url} = await serve(buildFolder);
const page = await launch(size);
page.on('Runtime.consoleAPICalled', (event) => {
  if (event.type === 'error') fail(`console error: ${event.args.map((a) => a.value ?? a.description).join(' ')}`);
});
page.on('Runtime.exceptionThrown', (event) => {
  fail(`uncaught: ${event.exceptionDetails.exception?.description ?? event.exceptionDetails.text}`);
});
page.on('Log.entryAdded', ({entry}) => {
  if (entry.level === 'error' && entry.source !== 'network') fail(`log error: ${entry.text}`);
});
await page.send('Runtime.enable');
await page.send('Log.enable');
await page.send('Page.enable');

async function open() {
  const asked = Date.now();
  await page.send('Page.navigate', {url});
  const playing = () => page.evaluate('document.body?.classList.contains("playing") === true').catch(() => false);
  for (let waited = 0; !(await playing()); waited += 20) {
    if (waited > 60000) throw new Error('the game did not start within a minute');
    await sleep(20);
  }
  return Date.now() - asked;
}

// The game's own clock, as of its last frame. A touch goes in once the frame before its own has been drawn, so
// that, as in the desktop's run, each frame sees the touches meant for it: stirs count frames.
const gameClock = () => page.evaluate('Module.tiffin.clock ?? 0');

async function untilGameTime(seconds) {
  const halfFrame = 1 / 120;
  for (let now = await gameClock(); now < seconds - halfFrame; now = await gameClock()) {
    await sleep(Math.min(50, Math.max(2, (seconds - now) * 1000 - 20)));
  }
}

async function touch(words) {
  const [kind, x, y] = words.slice(2);
  const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[kind];
  const points = kind === 'up' ? [] : [{x: Number(x), y: size.height - Number(y), id: 1}];
  await page.send('Input.dispatchTouchEvent', {type, touchPoints: points});
}

async function screenshot(name) {
  const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
  writeFileSync(join(outFolder, `browser-${name}.png`), Buffer.from(data, 'base64'));
  return data;
}

// The share of pixels that match, worked out by the page itself from the two pictures.
async function matching(browserPng, desktopPng) {
  return page.evaluate(`(async () => {
    const pixels = async (png) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [a, b] = [await pixels('${browserPng}'), await pixels('${desktopPng}')];
    if (a.width !== b.width || a.height !== b.height) return -1;
    let matching = 0;
    for (let i = 0; i < a.data.length; i += 4) {
      let far = 0;
      for (let c = 0; c < 3; ++c) far = Math.max(far, Math.abs(a.data[i + c] - b.data[i + c]));
      matching += far <= ${kChannelTolerance};
    }
    return matching / (a.width * a.height);
  })()`);
}

const toStart = await open();
console.log(`start screen after ${toStart} ms`);
// Every display frame's time, for the figures of how smoothly it played.
await page.evaluate('window.frameTimes = []; (function note(t) { frameTimes.push(t); requestAnimationFrame(note); })()');
const events = [...touches.map((words) => ({time: Number(words[0]), words})),
                ...marks.map((words) => ({time: Number(words[0]), words}))].sort((a, b) => a.time - b.time);
for (const event of events) {
  let screen = 0;
  while (screen + 1 < screenStarts.length && screenStarts[screen + 1] <= event.time) ++screen;
  let started;
  for (let waited = 0; (started = await page.evaluate(`Module.tiffin.screensStarted[${screen}]`)) === undefined;
       waited += 20) {
    if (waited > 30000) throw new Error(`screen ${screen + 1} of the play never came`);
    await sleep(20);
  }
  const target = started + event.time - screenStarts[screen];
  // The clock is held still at a screenshot's moment from before it comes, so that it stops there exactly.
  if (event.words[1] === 'mark') await page.evaluate(`Module.tiffin.holdClockAt = ${target}`);
  await untilGameTime(target);
  if (event.words[1] === 'touch') {
    await touch(event.words);
    continue;
  }
  const name = event.words[2];
  // Two display frames on, the canvas surely shows the held frame.
  await page.evaluate('new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
  const browser = await screenshot(name);
  await page.evaluate('Module.tiffin.holdClockAt = undefined');
  const desktop = readFileSync(join(outFolder, `desktop-${name}.png`)).toString('base64');
  const share = await matching(browser, desktop);
  console.log(`${name}: ${(100 * share).toFixed(2)}% of pixels match the desktop's`);
  if (share < kShareThatMatches) fail(`${name} looks unlike the desktop's (${(100 * share).toFixed(2)}%)`);
}

const figures = await page.evaluate(`(() => {
  const gaps = frameTimes.slice(1).map((t, i) => t - frameTimes[i]).sort((a, b) => a - b);
  const at = (share) => gaps[Math.min(gaps.length - 1, Math.floor(share * gaps.length))];
  return {frames: gaps.length, median: at(0.5), p99: at(0.99), heapMb: HEAP8.length / 1048576};
})()`);
console.log(`frames ${figures.frames}: median ${figures.median.toFixed(1)} ms, 99th percentile ` +
            `${figures.p99.toFixed(1)} ms; wasm heap ${figures.heapMb} MB after the dish`);

// The sound switch of the start screen, once its buttons have come in; then a reload keeps it off.
const soundSetting = '(() => { try { return JSON.parse(FS.readFile("/data/settings.json", {encoding: "utf8"})).isSound; }' +
                     ' catch { return undefined; } })()';
await open();
await sleep(3500);
const before = await page.evaluate(soundSetting);
for (const type of ['touchStart', 'touchEnd']) {
  await page.send('Input.dispatchTouchEvent',
                  {type, touchPoints: type === 'touchEnd' ? [] : [{x: 965, y: size.height - 630, id: 1}]});
}
await sleep(1500);
const switched = await page.evaluate(soundSetting);
await open();
await sleep(500);
const kept = await page.evaluate(soundSetting);
console.log(`sound setting: ${before} before, ${switched} after the switch, ${kept} after a reload`);
if (switched !== false || kept !== false) fail('the sound switched off does not stay off across a reload');

await page.close();
server.close();
console.log(`${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
process.exit(failures.length ? 1 : 0);
