// The page around the game's window (web/view_fit.h): the window's caption as the page's title,
// the full-screen button in a margin beside the window, the hint to turn a phone that is held
// upright, and whether the game is in the player's sight, which the game's time waits for.
export function pageView() {
  const fullScreen = document.getElementById('full-screen');
  const turn = document.getElementById('turn');
  const upright = matchMedia('(orientation: portrait) and (max-width: 599px)');
  const button = 32;  // CSS pixels, inside the page's band of 40 beside the window
  let game = null;
  let playUpright = false;

  const canGoFullScreen = () => !!document.documentElement.requestFullscreen && document.fullscreenEnabled
    && !document.fullscreenElement && !matchMedia('(display-mode: fullscreen)').matches;

  function update() {
    if (!game)
      return;
    turn.hidden = !upright.matches || playUpright;
    fullScreen.hidden = !canGoFullScreen() || !turn.hidden;
    game.pageInSight(document.visibilityState === 'visible' && turn.hidden);
  }

  // In the widest margin beside the window: its top right, or its bottom right.
  function placeButton(x, y, width, height) {
    const right = innerWidth - (x + width);
    const bottom = innerHeight - (y + height);
    const left = right >= bottom ? x + width + (right - button) / 2 : innerWidth - button - 4;
    const top = right >= bottom ? 4 : y + height + (bottom - button) / 2;
    Object.assign(fullScreen.style, { left: `${left}px`, top: `${top}px` });
  }

  fullScreen.addEventListener('click', async () => {
    try {
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
      // A phone turned on its side shows the game largest; not every browser allows a lock.
      await screen.orientation?.lock?.('landscape');
    } catch (error) {
      console.info(`full screen: ${error.message}`);
    }
  });
  document.getElementById('play-upright').addEventListener('click', () => {
    playUpright = true;
    update();
  });
  upright.addEventListener('change', update);
  document.addEventListener('visibilitychange', update);
  document.addEventListener('fullscreenchange', update);

  // During play the page never zooms or scrolls, and a long press opens no menu.
  for (const kind of ['gesturestart', 'dblclick', 'contextmenu'])
    document.addEventListener(kind, (event) => event.preventDefault());
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
  // The game takes a tap from its pointer events. The mouse events that a browser makes up
  // after a tap would move the page's focus, away from the field that holds the keyboard.
  document.getElementById('screen').addEventListener('touchend', (event) => event.preventDefault(),
                                                     { passive: false });

  return {
    // Called by the game, as a method of its module.
    windowInView(caption, x, y, width, height) {
      game = this;
      document.title = caption;
      placeButton(x, y, width, height);
      update();
    },
  };
}
