// The title window before the game's module has arrived: the game's own title window as the
// build drew it (tools/make_title_pictures.cpp), in the painting for this view's pixels, placed
// where the game will place it (web/view_fit.h), with a progress bar in the margin beside it.
// Its start button keeps a tap, a click or Return for the game, which presses its own once it
// runs (page.js). Written into index.html, so that it runs as the page is read.
(function earlyTitle() {
  const title = document.getElementById('early-title');
  const start = document.getElementById('early-start');
  const progress = document.getElementById('early-progress');
  // The window's size, its button's place in it (design pixels) and the paintings' ratios.
  const drawn = JSON.parse(title.dataset.place);
  const shape = { width: drawn.width, height: drawn.height };
  const button = drawn.button;
  const paintings = drawn.ratios;
  const band = 40;  // CSS pixels beside the window for the page's own controls, as the game leaves

  // The game's fit (view_fit.cpp): the largest scale at which the window fits the view, or the
  // view less a band at its right or bottom where the window would leave no margin for one; the
  // window then centred in that area, in the whole design pixels the toolkit places it at.
  function placed(view) {
    const fit = (width, height) => ({ width, height, scale: Math.min(width / shape.width, height / shape.height) });
    let area = fit(view.width, view.height);
    const spare = Math.max(view.width - shape.width * area.scale, view.height - shape.height * area.scale);
    if (spare < 2 * band) {
      const beside = fit(view.width - band, view.height);
      const below = fit(view.width, view.height - band);
      area = beside.scale >= below.scale ? beside : below;
    }
    const scale = area.scale;
    const centre = (length, shapeLength) => {
      const designed = Math.round(length / scale);
      return Math.trunc((designed - 1) / 2) - Math.trunc((shapeLength - 1) / 2);
    };
    return { scale, x: centre(area.width, shape.width) * scale, y: centre(area.height, shape.height) * scale,
             right: view.width - (centre(area.width, shape.width) + shape.width) * scale,
             bottom: view.height - (centre(area.height, shape.height) + shape.height) * scale };
  }

  function place() {
    const view = { width: innerWidth, height: innerHeight };
    const at = placed(view);
    const pixels = at.scale * devicePixelRatio;
    // The smallest painting with as many pixels as the view has, else the largest there is.
    const ratio = paintings.find((r) => r >= pixels - 0.01) ?? paintings[paintings.length - 1];
    if (title.dataset.ratio !== String(ratio)) {
      title.dataset.ratio = String(ratio);
      title.src = title.dataset.src.replace('{ratio}', ratio);
    }
    const css = (element, x, y, width, height) => Object.assign(element.style, {
      left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
    css(title, at.x, at.y, shape.width * at.scale, shape.height * at.scale);
    css(start, at.x + button.x * at.scale, at.y + button.y * at.scale, button.width * at.scale, button.height * at.scale);
    // In the widest margin, across or down it, as the page's other controls.
    const across = at.bottom > at.right;
    progress.classList.toggle('down', !across);
    if (across)
      css(progress, innerWidth / 2 - 80, at.y + shape.height * at.scale + at.bottom / 2 - 2, 160, 4);
    else
      css(progress, at.x + shape.width * at.scale + at.right / 2 - 2, innerHeight / 2 - 80, 4, 160);
  }

  document.getElementById('front').hidden = true;
  const early = {
    pressed: false,
    // The game's press of its own start button, once the game runs; a press kept before
    // then is handed to it.
    set press(press) {
      pressGame = press;
      if (early.pressed)
        pressGame();
    },
    // The share of the module downloaded, from 0 to 1.
    set progress(share) {
      progress.firstElementChild.style[progress.classList.contains('down') ? 'height' : 'width'] =
        `${Math.round(100 * Math.min(1, share))}%`;
    },
    // The game's own title window is drawn in its place, or the game will not run.
    end() {
      removeEventListener('resize', place);
      for (const element of [title, start, progress])
        element.hidden = true;
    },
  };
  let pressGame = null;
  start.addEventListener('click', () => {
    if (early.pressed)
      return;  // one press, however many taps
    early.pressed = true;
    start.classList.add('pressed');
    pressGame?.();
  });
  addEventListener('resize', place);
  place();
  for (const element of [title, start, progress])
    element.hidden = false;
  start.focus({ preventScroll: true });
  globalThis.earlyTitle = early;
}());
