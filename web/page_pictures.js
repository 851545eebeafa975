// The game's pictures, fetched once the title is up (web/page_pictures.h): one after another,
// in the order the game names them, each handed to the game as it arrives. The service worker
// keeps each one for the next visit (service_worker.js), also one fetched before it took charge
// of the page; a picture that cannot be fetched is tried again once the browser is back online.
export function pagePictures(folder) {
  const waiting = [];
  const asked = new Set();
  const fetched = [];
  const failed = [];
  let fetching = false;
  let game = null;

  function keep(urls) {
    navigator.serviceWorker?.ready.then((registration) => registration.active?.postMessage({ keep: urls }));
  }
  // A build that takes charge keeps its own copies.
  navigator.serviceWorker?.addEventListener('controllerchange', () => keep(fetched));

  async function fetchWaiting() {
    while (waiting.length) {
      const file = waiting.shift();
      const url = new URL(`${folder}/${file}`, location.href).href;
      try {
        const response = await fetch(url);
        if (!response.ok)
          throw new Error(`${response.status} ${response.statusText}`);
        game.pictureArrived(file, new Uint8Array(await response.arrayBuffer()));
        fetched.push(url);
        keep([url]);
      } catch (error) {
        console.warn(`${file}: ${error.message}`);
        asked.delete(file);
        failed.push(file);
      }
    }
    fetching = false;
  }

  addEventListener('online', () => game?.fetchPictures(failed.splice(0)));

  return {
    // Called by the game, as a method of its module, once its first window is shown: the
    // fetches begin after the frame that draws it.
    fetchPictures(files) {
      game = this;
      for (const file of files) {
        if (!asked.has(file)) {
          asked.add(file);
          waiting.push(file);
        }
      }
      if (fetching || !waiting.length)
        return;
      fetching = true;
      requestAnimationFrame(() => setTimeout(fetchWaiting));
    },
  };
}
