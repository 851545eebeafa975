// The game's pictures, fetched once the title is up (web/page_pictures.h): one after another,
// in the order the game names them, each checked against the digest its build names and handed
// to the game as it arrives. The service worker keeps each one for the next visit
// (service_worker.js), also one fetched before it took charge of the page. A picture that does
// not come, comes other than its build made it (a captive portal's page, say) or does not
// decode is fetched again, after a pause that grows from a second to half a minute, and at once
// when the browser says it is online again, until it is there. While the window in view lacks
// its pictures, the page says so above it.
export function pagePictures(folder, described) {
  const notice = document.getElementById('pictures-notice');
  const waiting = [];
  const asked = new Set();
  const fetched = [];
  const failed = new Set();
  let fetching = false;
  let game = null;
  let retry = null;
  let pause = 1000;
  let missing = false;

  function keep(urls) {
    navigator.serviceWorker?.ready.then((registration) => registration.active?.postMessage({ keep: urls }));
  }
  // A build that takes charge keeps its own copies.
  navigator.serviceWorker?.addEventListener('controllerchange', () => keep(fetched));

  function tell() {
    notice.textContent = failed.size ? '圖片下載失敗，稍後自動重試…' : '圖片下載中…';
    notice.hidden = !missing;
  }

  function ask(files, again) {
    for (const file of files) {
      if (!asked.has(file)) {
        asked.add(file);
        waiting.push({ file, again });
      }
    }
    if (fetching || !waiting.length)
      return;
    fetching = true;
    requestAnimationFrame(() => setTimeout(fetchWaiting));
  }

  function failedAgain(file, why) {
    console.warn(`${file}: ${why}`);
    asked.delete(file);
    failed.add(file);
    tell();
    if (retry === null)
      retry = setTimeout(tryAgain, pause);
  }

  function tryAgain() {
    clearTimeout(retry);
    retry = null;
    pause = Math.min(2 * pause, 30000);
    const files = [...failed];
    failed.clear();
    ask(files, true);
  }

  async function fetchWaiting() {
    while (waiting.length) {
      const { file, again } = waiting.shift();
      const url = new URL(`${folder}/${file}`, location.href).href;
      try {
        const [integrity] = described[`${folder}/${file}`] ?? [''];
        // Tried again, it is asked of the server, not of a cache that may hold a wrong answer.
        const response = await fetch(url, { integrity, cache: again ? 'no-cache' : 'default' });
        if (!response.ok)
          throw new Error(`${response.status} ${response.statusText}`);
        if (!game.pictureArrived(file, new Uint8Array(await response.arrayBuffer())))
          throw new Error('not a picture');
        fetched.push(url);
        keep([url]);
      } catch (error) {
        failedAgain(file, error.message);
      }
    }
    fetching = false;
    if (!failed.size)
      pause = 1000;
  }

  addEventListener('online', () => {
    if (failed.size)
      tryAgain();
  });

  return {
    // Called by the game, as methods of its module. Once its first window is shown, the
    // fetches begin after the frame that draws it.
    fetchPictures(files) {
      game = this;
      ask(files, false);
    },
    // Whether the window in view lacks its pictures.
    picturesMissing(isMissing) {
      missing = isMissing;
      tell();
    },
  };
}
