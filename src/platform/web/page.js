// The page's side of the game, put before the compiled code. It fetches the packs of assets (the start
// screen's before the game begins; once it has begun, the street's and then the pop-ups' and the music's, in
// the background; a dish's when it is chosen), keeps the writable folder in the browser's storage, and hands
// the game each touch, click and back press once.

Module.tiffin = (() => {
  const assetsFolder = '/assets';
  const writableFolder = '/data';
  const packsFolder = 'packs/';
  const canvas = document.getElementById('canvas');
  const progress = document.getElementById('progress');

  let index = null;
  const packs = new Map();  // name: the promise of its arrival
  const arrived = new Set();
  const presses = [];
  const pressed = new Set();
  let storageBusy = false;
  let storageAgain = false;

  // The bar follows the bytes of everything that comes before the first frame.
  const loading = {expected: 0, arrived: 0};
  const showProgress = () => {
    if (progress && loading.expected > 0) {
      progress.style.width = `${Math.min(100, (100 * loading.arrived) / loading.expected)}%`;
    }
  };

  async function fetchBytes(url, counted) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    if (!counted || !response.body) return new Uint8Array(await response.arrayBuffer());
    const parts = [];
    let length = 0;
    for (const reader = response.body.getReader();;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      loading.arrived += value.length;
      showProgress();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // Every file is there from the start, so that the game finds them all by name; those of packs still to come
  // are empty until their pack arrives.
  function laySpaces() {
    // (No destructuring in these loops: the compiler's script optimiser mangles it.)
    for (const pack of Object.values(index.packs)) {
      for (const file of pack.files) {
        const path = file[0];
        const slash = path.lastIndexOf('/');
        if (slash > 0) FS.mkdirTree(`${assetsFolder}/${path.slice(0, slash)}`);
        FS.writeFile(`${assetsFolder}/${path}`, new Uint8Array(0));
      }
    }
  }

  // Each pack is fetched once; whoever asks for it again is given the same promise.
  const failures = new Map();
  function fetchPack(name, counted) {
    if (!packs.has(name)) packs.set(name, bringPack(name, counted));
    return packs.get(name);
  }

  async function bringPack(name, counted) {
    try {
      const pack = index.packs[name];
      const bytes = await fetchBytes(packsFolder + pack.file, counted);
      for (const file of pack.files) {
        const offset = file[1];
        FS.writeFile(`${assetsFolder}/${file[0]}`, bytes.subarray(offset, offset + file[2]));
      }
      arrived.add(name);
    } catch (error) {
      // Asked for again after a while, longer each time, so that a lost connection is not hammered.
      const seconds = Math.min(30, 2 ** (failures.get(name) ?? 0));
      failures.set(name, (failures.get(name) ?? 0) + 1);
      console.error(`tiffin-time: cannot fetch the pack ${name}: ${error.message}; trying again in ${seconds} s`);
      setTimeout(() => packs.delete(name), 1000 * seconds);
    }
  }

  function keepStorage() {
    if (storageBusy) {
      storageAgain = true;
      return;
    }
    storageBusy = true;
    FS.syncfs(false, (error) => {
      storageBusy = false;
      if (error) console.warn(`tiffin-time: the settings cannot be kept: ${error}`);
      if (storageAgain) {
        storageAgain = false;
        keepStorage();
      }
    });
  }

  // Sound may start only once the player has touched the page.
  function wakeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }

  function press(kind, event) {
    const box = canvas.getBoundingClientRect();
    presses.push(kind, event.pointerId, (event.clientX - box.left) / box.width,
                 (event.clientY - box.top) / box.height);
  }

  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    wakeSound();
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    pressed.add(event.pointerId);
    press(0, event);
  });
  canvas.addEventListener('pointermove', (event) => {
    event.preventDefault();
    if (pressed.has(event.pointerId)) press(1, event);
  });
  for (const ending of ['pointerup', 'pointercancel']) {
    canvas.addEventListener(ending, (event) => {
      event.preventDefault();
      if (pressed.delete(event.pointerId)) press(2, event);
    });
  }
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  const back = () => presses.push(3, 0, 0, 0);
  window.addEventListener('keyup', (event) => {
    if (event.key === 'Escape') back();
  });
  // The browser's back button stays on the page, and acts as the game's back key.
  history.pushState({tiffin: true}, '');
  window.addEventListener('popstate', () => {
    history.pushState({tiffin: true}, '');
    back();
  });
  document.addEventListener('keydown', wakeSound);

  // The packs that a name stands for: a dish's folders with the pop-ups, which its panel opens; or the pack
  // of that name.
  const packsOf = (name) => (name.startsWith('dish-') ? ['soon'].concat(index.dishes[name.slice(5)]) : [name]);

  Module.preRun = [() => {
    FS.mkdir(writableFolder);
    FS.mount(IDBFS, {}, writableFolder);
    addRunDependency('tiffin-storage');
    FS.syncfs(true, (error) => {
      if (error) console.warn(`tiffin-time: the settings cannot be read back: ${error}`);
      removeRunDependency('tiffin-storage');
    });

    addRunDependency('tiffin-start');
    (async () => {
      index = JSON.parse(new TextDecoder().decode(await fetchBytes(`${packsFolder}index.json`)));
      loading.expected += index.packs.start.size;
      laySpaces();
      await fetchPack('start', true);
      removeRunDependency('tiffin-start');
    })().catch((error) => console.error(`tiffin-time: ${error.message}`));
  }];

  // The rest of what the menus need comes once the game has begun, one pack after the other, so that the
  // street, which the player reaches first, comes first.
  Module.postRun = [async () => {
    await fetchPack('street');
    await fetchPack('soon');
  }];

  Module.instantiateWasm = (imports, done) => {
    fetch(Module.locateFile ? Module.locateFile('index.wasm') : 'index.wasm').then(async (response) => {
      // Sent compressed, the code comes with the length of the compressed bytes, not of those read here: the
      // bar then follows the start screen's pack alone.
      const counted = !response.headers.get('Content-Encoding');
      if (counted) loading.expected += Number(response.headers.get('Content-Length')) || 0;
      const reader = response.body.getReader();
      const parts = [];
      for (;;) {
        const {done: finished, value} = await reader.read();
        if (finished) break;
        parts.push(value);
        if (counted) loading.arrived += value.length;
        showProgress();
      }
      const {instance, module} = await WebAssembly.instantiate(await new Blob(parts).arrayBuffer(), imports);
      done(instance, module);
    }).catch((error) => console.error(`tiffin-time: cannot load the game: ${error.message}`));
    return {};
  };

  Module.onRuntimeInitialized = () => document.body.classList.add('playing');

  return {
    screensStarted: [],
    // Whoever drives the page may set holdClockAt to a game time; the game stands still there until it is unset.
    clockHeldAt() {
      return this.holdClockAt ?? Infinity;
    },
    takePresses(into) {
      const count = Math.min(into.length / 4, presses.length / 4);
      into.set(presses.splice(0, count * 4));
      return count;
    },
    landscapeSize() {
      const width = window.innerWidth;
      const height = window.innerHeight;
      return width >= height ? [width, height] : [height, width];
    },
    openInNewTab(url) {
      window.open(url, '_blank', 'noopener');
    },
    download(name, type, bytes) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type}));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    },
    showMessage(title, text) {
      document.getElementById('message-title').textContent = title;
      document.getElementById('message-text').textContent = text;
      document.body.classList.add('message');
    },
    sayGoodbye() {
      document.body.classList.add('ended');
    },
    fetchPack(name) {
      for (const pack of packsOf(name)) fetchPack(pack);
    },
    // Whether any of the packs that the name stands for is still to come; those not yet asked for are fetched.
    isFetching(name) {
      let coming = false;
      for (const pack of packsOf(name)) {
        fetchPack(pack);
        coming ||= !arrived.has(pack);
      }
      return coming;
    },
    keepStorage,
  };
})();
