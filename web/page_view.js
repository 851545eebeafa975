// The page around the game's window (web/view_fit.h): the window's caption as the page's title,
// the full-screen button, the button that shows zoomed pictures whole again and the notice of
// missing pictures in a margin beside the window, and whether the game is in the player's
// sight, which the game's time waits for.
export function pageView() {
  const fullScreen = document.getElementById('full-screen');
  const whole = document.getElementById('whole-pictures');
  const notice = document.getElementById('pictures-notice');
  const button = 32;  // CSS pixels, inside the page's band of 40 beside the window
  let game = null;
  let zoomed = false;

  const canGoFullScreen = () => !!document.documentElement.requestFullscreen && document.fullscreenEnabled
    && !document.fullscreenElement && !matchMedia('(display-mode: fullscreen)').matches;

  function update() {
    if (!game)
      return;
    fullScreen.hidden = !canGoFullScreen();
    whole.hidden = !zoomed;
    game.pageInSight(document.visibilityState === 'visible');
  }

  // In the widest margin beside the window: the full-screen button at the top of a margin on
  // the right or the right end of one below, the other button at the other end, the notice in
  // the middle, written down a margin on the right.
  function placeInMargin(x, y, width, height) {
    const right = innerWidth - (x + width);
    const bottom = innerHeight - (y + height);
    const place = (element, left, top) => Object.assign(element.style, { left: `${left}px`, top: `${top}px` });
    notice.classList.toggle('down', right >= bottom);
    if (right >= bottom) {
      const left = x + width + (right - button) / 2;
      place(fullScreen, left, 4);
      place(whole, left, innerHeight - button - 4);
      place(notice, x + width + right / 2, innerHeight / 2);
    } else {
      const top = y + height + (bottom - button) / 2;
      place(fullScreen, innerWidth - button - 4, top);
      place(whole, 4, top);
      place(notice, innerWidth / 2, y + height + bottom / 2);
    }
  }

  fullScreen.addEventListener('click', async () => {
    try {
      // The page keeps whichever way the device is held: the game fits either.
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
    } catch (error) {
      console.info(`full screen: ${error.message}`);
    }
  });
  whole.addEventListener('click', () => game?.wholePictures());
  document.addEventListener('visibilitychange', update);
  document.addEventListener('fullscreenchange', update);

  // During play the page never zooms or scrolls, and a long press opens no menu; Ctrl with the
  // wheel (a touchpad's pinch) zooms the game's pictures instead of the page.
  for (const kind of ['gesturestart', 'dblclick', 'contextmenu'])
    document.addEventListener(kind, (event) => event.preventDefault());
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
  document.addEventListener('wheel', (event) => {
    if (event.ctrlKey)
      event.preventDefault();
  }, { passive: false });
  // The game takes a tap from its pointer events. The mouse events that a browser makes up
  // after a tap would move the page's focus, away from the field that holds the keyboard.
  document.getElementById('screen').addEventListener('touchend', (event) => event.preventDefault(),
                                                     { passive: false });

  return {
    // Called by the game, as methods of its module.
    windowInView(caption, x, y, width, height) {
      game = this;
      document.title = caption;
      placeInMargin(x, y, width, height);
      update();
    },
    picturesZoomed(isZoomed) {
      game = this;
      zoomed = isZoomed;
      update();
    },
  };
}
