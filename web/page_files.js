// Keeps the page's files in the browser (service_worker.js), so that the next visit starts the
// game with no network. A build served after this one is fetched in the background; it takes
// over once this page has everything it runs on, so that no page ever mixes two builds' files,
// and the next visit starts it.
export function keepFiles() {
  if (!('serviceWorker' in navigator))
    return;
  const takeOver = (worker) => worker?.postMessage('take over');
  navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' }).then((registration) => {
    takeOver(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed')
          takeOver(worker);
      });
    });
  }).catch((error) => console.warn(`the page's files are not kept: ${error.message}`));
}
