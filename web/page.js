// Loads the game's module into the page: checks what the browser needs, compiles the module as
// it downloads with the progress shown, starts the game in the screen element, and takes over
// the page when the game ends. The game fetches its pictures as it runs (page_pictures.js). Once
// the game runs, the page's files are kept for the next visit, which then needs no network
// (service_worker.js).
import { keepFiles } from './page_files.js';
import { pagePictures } from './page_pictures.js';
import { textEntry } from './page_text_entry.js';
import { pageView } from './page_view.js';

const script = document.querySelector('script[data-module]');
const moduleName = script.dataset.module;
const screen = document.getElementById('screen');
const front = document.getElementById('front');
const progress = document.getElementById('progress');
const message = document.getElementById('message');

// The title the page drew before the module (early_title.js), if it drew one.
const early = globalThis.earlyTitle;

function say(text, withProgress) {
  early?.end();
  message.textContent = text;
  progress.hidden = !withProgress;
  front.hidden = false;
}

function sayEnded() {
  screen.hidden = true;
  say('遊戲結束了。', false);
  const again = document.createElement('a');
  again.href = location.href;
  again.textContent = '再玩一次';
  message.append(' ', again);
}

// The progress bar follows a copy of the download, against the module's size.
async function follow(response, total) {
  const reader = response.body.getReader();
  let received = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done)
      return;
    received += value.length;
    progress.value = Math.min(received / total, 1);
    if (early)
      early.progress = received / total;
  }
}

// The module, compiled while it downloads, from the response itself: the browser keeps the
// compiled code for the response's address, which the next visit then takes instead of
// compiling again. A server that does not send it as WebAssembly gets it compiled once it is
// all there, as browsers compile while downloading only what is sent with that type.
async function compile(url) {
  const response = await fetch(url);
  if (!response.ok)
    throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const total = Number(script.dataset.moduleBytes);
  if (response.body && total)
    follow(response.clone(), total).catch(() => {});
  const type = response.headers.get('Content-Type') ?? '';
  if (WebAssembly.compileStreaming && type.split(';')[0].trim().toLowerCase() === 'application/wasm')
    return WebAssembly.compileStreaming(response);
  return WebAssembly.compile(await response.arrayBuffer());
}

function loadScript(url) {
  return new Promise((resolve, reject) => {
    const element = document.createElement('script');
    element.src = url;
    element.onload = resolve;
    element.onerror = () => reject(new Error(`${url}: not loaded`));
    document.head.append(element);
  });
}

async function start() {
  if (typeof WebAssembly !== 'object') {
    say('這個瀏覽器不支援 WebAssembly，無法執行遊戲。請改用新版的 Chrome、Firefox、Safari 或 Edge。', false);
    return;
  }
  if (!early)
    say('載入中…', true);
  const loaded = Promise.all([compile(`${moduleName}.wasm`), loadScript(`${moduleName}.js`)]);
  // The page's own texts (a notice, a dialog's caption, a message) are in the game's font,
  // which the title drawn before the module does not need: fetched behind the module.
  document.fonts?.load('16px GameMing').catch(() => {});
  const [wasmModule] = await loaded;
  const createModule = window[script.dataset.entry] || window.createQtAppInstance;
  if (typeof createModule !== 'function')
    throw new Error(`${moduleName}.js: no entry function`);
  if (!early)
    say('啟動中…', false);
  screen.hidden = false;
  const config = {
    qtContainerElements: [screen],
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(wasmModule, imports).then((instance) => done(instance, wasmModule));
      return {};
    },
    locateFile: (path) => path,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => say(`遊戲出了錯，已經停止：${what}`, false),
    gameEnded: sayEnded,
    ...textEntry(),
    ...pageView(),
    ...pagePictures(script.dataset.pictures, JSON.parse(script.dataset.pictureFiles)),
  };
  const instance = await createModule(config);
  captionsInTheGamesFont();
  window.gameModule = instance;
  front.hidden = true;
  if (early) {
    // A press on the title before the game ran is the game's own button's, once.
    early.press = () => instance.pressStart();
    // The game's window drawn in its place, the one drawn before goes.
    requestAnimationFrame(() => requestAnimationFrame(() => early.end()));
  }
  keepFiles();
}

// The toolkit sets a dialog's caption in a font of its own naming, which few systems have and
// whose stand-in often has no Chinese: in the game's font instead, as every other text.
function captionsInTheGamesFont() {
  const windows = document.getElementById('qt-shadow-container')?.shadowRoot;
  if (!windows)
    return;
  const style = document.createElement('style');
  style.textContent = '.title-bar .window-name { font-family: GameMing, sans-serif; }';
  windows.append(style);
}

start().catch((error) => {
  console.error(error);
  screen.hidden = true;
  say(`遊戲載入失敗：${error.message}`, false);
});
