// Keeps the page's files in the browser (service_worker.js), so that the next visit starts the
// game with no network. A build served after this one is fetched in the background; it takes
// over once this page has everything it runs on, so that no page ever mixes two builds' files,
// and the next visit starts it. What the browser lost of the kept build is kept again, and an
// installed game asks the browser to keep its storage.
export function keepFiles() {
  if (!('serviceWorker' in navigator))
    return;
  const takeOver = (worker) => worker?.postMessage('take over');
  navigator.serviceWorker.controller?.postMessage('mend');
  navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' }).then((registration) => {
    takeOver(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed')
          takeOver(worker);
        else if (worker.state === 'redundant')
          console.warn('a newer build of the game was not kept; the next visit tries again');
      });
    });
  }).catch((error) => console.warn(`the page's files are not kept: ${error.message}`));
  // Installed, the game is the player's: its kept files should outlast the browser's clean-ups.
  const installed = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
  if (installed)
    navigator.storage?.persist?.().catch(() => {});
}
