// Plays the game in headless Chromium by touch events and holds its screenshots against the desktop build's:
//   node --experimental-websocket tests/web/play.mjs BUILD_WEB PLAYED OUT
// PLAYED is what `replay --touches` printed while the desktop build played the same script. Up to its last
// "mark", the page plays in lockstep with it: the test has the game play one steady sixtieth of a second at a
// time, and hands it each touch before the very frame that the desktop's run gave it to, so that the page
// plays the desktop's frames; at each "mark NAME" both builds' pictures are held side by side. What follows
// the last mark is played freely, and the frames are timed. Then the sound is switched off, the page
// reloaded, and the setting must have been kept. Any console error or uncaught exception fails the test.
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {launch, serve} from './devtools.mjs';

const [buildFolder, playedFile, outFolder] = process.argv.slice(2);
const size = {width: 1024, height: 768};
// A pixel matches if no channel is further off than this, and a picture if this share of pixels match. The
// two builds play the same frames, so only how they draw differs: the software renderer rounds its own way.
const kChannelTolerance = 24;
const kShareThatMatches = 0.97;
// The desktop's replay plays with this seed unless told otherwise.
const kSeed = 1;
const kFrame = 1 / 60;
// Longer than any screen waits for its files here.
const kLongestWaitForAScreen = 60 / kFrame;
// Long enough on the street for a 99th percentile of some hundreds of frames.
const kFreePlayAfterwards = 8000;

const failures = [];
const fail = (text) => {
  failures.push(text);
  console.log(`FAIL ${text}`);
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const played = readFileSync(playedFile, 'utf8').split('\n').map((line) => line.trim().split(' '))
                   .filter((words) => words.length >= 2);
// Each touch and mark is timed, in frames, from the start of its screen, which in the browser may come later:
// a dish's files are fetched when it is chosen.
const frameOf = (seconds) => Math.round(seconds / kFrame);
const screenStarts = played.filter((words) => words[1] === 'screen').map((words) => frameOf(Number(words[0])));
const events = played.filter((words) => words[1] === 'touch' || words[1] === 'mark').map((words) => {
  const frame = frameOf(Number(words[0]));
  let screen = 0;
  while (screen + 1 < screenStarts.length && screenStarts[screen + 1] <= frame) ++screen;
  return {screen, intoScreen: frame - screenStarts[screen], words};
});
const lastMark = events.findLastIndex((event) => event.words[1] === 'mark');

async function open(address) {
  const asked = Date.now();
  await page.send('Page.navigate', {url: address});
  const playing = () => page.evaluate('document.body?.classList.contains("playing") === true').catch(() => false);
  for (let waited = 0; !(await playing()); waited += 20) {
    if (waited > 60000) throw new Error('the game did not start within a minute');
    await sleep(20);
  }
  return Date.now() - asked;
}

// The test's side of the lockstep, in the page. A touch goes in as the game stands still before the frame
// that is to see it, armed to let the game play that frame as soon as the page has handed it the touch: the
// browser hands on touches with its display frames, and a look from here for each would cost one more.
// Chromium hands on a moved touch only about two display frames after it was sent (some 28 ms, measured
// here), so a stroke's first moves are touch events sent over DevTools, and the rest of a long one, a stir of
// hundreds, are pointer events made in the page, for the same finger: 4,500 moves would take minutes.
const kMovesAsTouches = 24;
const lockstep = `window.lockstep = (() => {
  const tiffin = Module.tiffin;
  const canvas = document.getElementById('canvas');
  let finger = 0;
  const frameOf = (seconds) => Math.round(seconds / ${kFrame});
  // Once the page has had a turn; a timer would wait four milliseconds.
  const soon = () => new Promise((then) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = then;
    channel.port2.postMessage(0);
  });
  const still = async () => {
    for (const asked = performance.now(); tiffin.framesToPlay > 0 || lockstep.armed > 0; await soon()) {
      if (performance.now() - asked > 5000) throw new Error('the game never had its touch, or stood still');
    }
  };
  canvas.addEventListener('pointerdown', (event) => { finger = event.pointerId; });
  for (const kind of ['pointerdown', 'pointermove', 'pointerup']) {
    canvas.addEventListener(kind, () => {
      if (lockstep.armed === 0) return;
      tiffin.framesToPlay = lockstep.armed;
      lockstep.armed = 0;
    });
  }
  return {
    armed: 0,
    still,
    // Plays on to the frame so far into the screen, the first being 0, and stands still there.
    async playTo(screen, intoScreen) {
      await still();
      for (let waited = 0; tiffin.screensStarted[screen] === undefined; ++waited) {
        if (waited > ${kLongestWaitForAScreen}) throw new Error('screen ' + (screen + 1) + ' of the play never came');
        tiffin.framesToPlay = 1;
        await still();
      }
      const count = frameOf(tiffin.screensStarted[screen]) + intoScreen - frameOf(tiffin.clock ?? 0);
      if (count < 0) throw new Error('screen ' + (screen + 1) + ' came too early');
      tiffin.framesToPlay = count;
      await still();
    },
    // Each move, [screen, frame into it, x, y] with y from the top, as a pointer event before its frame.
    async move(moves) {
      for (const [screen, intoScreen, x, y] of moves) {
        await lockstep.playTo(screen, intoScreen);
        lockstep.armed = 1;
        canvas.dispatchEvent(new PointerEvent('pointermove', {pointerId: finger, pointerType: 'touch',
            isPrimary: true, clientX: x, clientY: y, bubbles: true, cancelable: true}));
      }
    },
  };
})()`;

/** A touch as `replay --touches` printed it: down X Y, move X Y or up, in pixels from the lower left. */
function sendTouch([kind, x, y]) {
  const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[kind];
  const points = kind === 'up' ? [] : [{x: Number(x), y: size.height - Number(y), id: 1}];
  return page.send('Input.dispatchTouchEvent', {type, touchPoints: points});
}

async function screenshot(name) {
  // Two display frames after the game has drawn the frame it stands at, the canvas surely shows it.
  await page.evaluate(`new Promise((done) => {
    Module.tiffin.drawStill = true;
    (function look() {
      Module.tiffin.drawStill ? setTimeout(look, 1) : requestAnimationFrame(() => requestAnimationFrame(done));
    })();
  })`);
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

async function play() {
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

  const toStart = await open(`${url}?stepped&seed=${kSeed}`);
  console.log(`start screen after ${toStart} ms`);
  await page.evaluate(lockstep);
  const lockstepStarted = Date.now();
  // Chromium answers for a touch only a display frame or two after it has handed it on, so that is not
  // waited for: the next step waits in the page until the game has had it.
  const sent = [];
  let movesInStroke = 0;
  let movesInThePage = 0;
  for (let next = 0; next <= lastMark; ++next) {
    const event = events[next];
    const play = `lockstep.playTo(${event.screen}, ${event.intoScreen})`;
    if (event.words[1] === 'touch') {
      const kind = event.words[2];
      movesInStroke = kind === 'move' ? movesInStroke + 1 : 0;
      if (movesInStroke > kMovesAsTouches) {
        // This and the moves straight after it, in the page.
        const moves = [];
        for (; events[next].words[2] === 'move'; ++next) {
          const [x, y] = events[next].words.slice(3).map(Number);
          moves.push([events[next].screen, events[next].intoScreen, x, size.height - y]);
        }
        --next;
        movesInThePage += moves.length;
        await page.evaluate(`lockstep.move(${JSON.stringify(moves)})`);
        continue;
      }
      await page.evaluate(`${play}.then(() => { lockstep.armed = 1; })`);
      sent.push(sendTouch(event.words.slice(2)));
      continue;
    }
    await page.evaluate(play);
    const name = event.words[2];
    const browser = await screenshot(name);
    const desktop = readFileSync(join(outFolder, `desktop-${name}.png`)).toString('base64');
    const share = await matching(browser, desktop);
    console.log(`${name}: ${(100 * share).toFixed(2)}% of pixels match the desktop's`);
    if (share < kShareThatMatches) fail(`${name} looks unlike the desktop's (${(100 * share).toFixed(2)}%)`);
  }
  await Promise.all(sent);
  const frames = frameOf(await page.evaluate('lockstep.still().then(() => Module.tiffin.clock)'));
  const touches = events.slice(0, lastMark).filter((event) => event.words[1] === 'touch').length;
  console.log(`${frames} frames and ${touches} touches played in lockstep in ` +
              `${((Date.now() - lockstepStarted) / 1000).toFixed(1)} s; ${movesInThePage} moves were made in the page`);
  const heapMb = await page.evaluate('HEAP8.length / 1048576');

  // Free play from here on: what touches are left come at their times on the wall clock, as a child's would.
  await page.evaluate(`window.frameTimes = [];
    Module.tiffin.framesToPlay = undefined;
    (function note(t) { frameTimes.push(t); requestAnimationFrame(note); })(performance.now())`);
  let previous = events[lastMark];
  for (const event of events.slice(lastMark + 1)) {
    const apart = event.screen === previous.screen ? event.intoScreen - previous.intoScreen : 30;
    await sleep(apart * kFrame * 1000);
    await sendTouch(event.words.slice(2));
    previous = event;
  }
  await sleep(kFreePlayAfterwards);
  const figures = await page.evaluate(`(() => {
    const gaps = frameTimes.slice(1).map((t, i) => t - frameTimes[i]).sort((a, b) => a - b);
    const at = (share) => gaps[Math.min(gaps.length - 1, Math.floor(share * gaps.length))];
    return {frames: gaps.length, median: at(0.5), p99: at(0.99)};
  })()`);
  console.log(`frames in free play ${figures.frames}: median ${figures.median.toFixed(1)} ms, 99th percentile ` +
              `${figures.p99.toFixed(1)} ms; wasm heap ${heapMb} MB at its peak, after the dish`);

  // The sound switch of the start screen, once its buttons have come in; then a reload keeps it off.
  const soundSetting = '(() => { try { return JSON.parse(FS.readFile("/data/settings.json", {encoding: "utf8"})).isSound; }' +
                       ' catch { return undefined; } })()';
  await open(url);
  await sleep(3500);
  const before = await page.evaluate(soundSetting);
  await sendTouch(['down', 965, 630]);
  await sendTouch(['up']);
  await sleep(1500);
  const switched = await page.evaluate(soundSetting);
  await open(url);
  await sleep(500);
  const kept = await page.evaluate(soundSetting);
  console.log(`sound setting: ${before} before, ${switched} after the switch, ${kept} after a reload`);
  if (switched !== false || kept !== false) fail('the sound switched off does not stay off across a reload');
}

const {server, url} = await serve(buildFolder);
const page = await launch(size, outFolder);
try {
  await play();
} catch (error) {
  fail(error.message);
} finally {
  await page.close();
  server.close();
}
console.log(`${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
process.exit(failures.length ? 1 : 0);
