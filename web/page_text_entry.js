// The device's own keyboard for the game's prompts (web/text_entry.h). While a prompt's field
// has the focus, an invisible field of the page lies over it: a tap on it raises the on-screen
// keyboard, as does the focus it is given when the prompt opens (where the browser allows a
// focus without a tap), and whatever that keyboard sends (keys, a suggestion, a paste, an input
// method's commit) lands in it. The game copies its text and cursor into the prompt's field, and
// back where that field makes other of them; Enter and Escape go to the prompt.
export function textEntry() {
  const entry = document.createElement('input');
  entry.id = 'text-entry';
  entry.type = 'text';
  entry.autocomplete = 'off';
  entry.spellcheck = false;
  entry.setAttribute('autocapitalize', 'off');
  entry.setAttribute('autocorrect', 'off');
  entry.enterKeyHint = 'done';
  entry.hidden = true;
  document.body.append(entry);
  const screen = document.getElementById('screen');
  let game = null;
  let open = false;

  // The text, then the selection's other end and the cursor (the same where nothing is selected).
  function send() {
    const end = entry.value.length;
    const start = entry.selectionStart ?? end;
    const stop = entry.selectionEnd ?? end;
    const backward = entry.selectionDirection === 'backward';
    game?.textEntryTyped(entry.value, backward ? stop : start, backward ? start : stop);
  }
  entry.addEventListener('input', send);
  document.addEventListener('selectionchange', () => {
    if (document.activeElement === entry)
      send();
  });
  entry.addEventListener('keydown', (event) => {
    // A key that ends an input method's composition belongs to the composition.
    if (event.isComposing || (event.key !== 'Enter' && event.key !== 'Escape'))
      return;
    event.preventDefault();
    game?.textEntryPressed(event.key);
  });

  // While a prompt is open its field keeps the keyboard, whatever the player presses beside it:
  // a press of the mouse, or one a browser makes up after a tap, moves no focus (the game takes
  // its pointer events all the same, and a button of the page its click), and a focus that leaves
  // for the page (its body, or a button of it, as the Tab key moves it) is taken back at once. A
  // focus that goes to one of the game's own windows stays there: the toolkit gives it to a
  // window it activates (a dialog opened over the prompt), which takes the keys from there.
  document.addEventListener('mousedown', (event) => {
    if (open && event.target !== entry)
      event.preventDefault();
  }, true);
  entry.addEventListener('focusout', (event) => {
    if (open && !screen.contains(event.relatedTarget))
      entry.focus({ preventScroll: true });
  });

  function place(x, y, width, height) {
    Object.assign(entry.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
  }

  // Called by the game, as methods of its module.
  return {
    openTextEntry(x, y, width, height, keyboard, maxLength) {
      game = this;
      place(x, y, width, height);
      entry.inputMode = keyboard;
      entry.maxLength = maxLength;
      entry.hidden = false;
      open = true;
      entry.focus({ preventScroll: true });
    },
    moveTextEntry: place,
    setTextEntry(text, anchor, cursor) {
      if (entry.value !== text)
        entry.value = text;
      const [start, end, direction] = anchor <= cursor ? [anchor, cursor, 'forward'] : [cursor, anchor, 'backward'];
      if (entry.selectionStart !== start || entry.selectionEnd !== end)
        entry.setSelectionRange(start, end, direction);
    },
    closeTextEntry() {
      open = false;
      entry.blur();
      entry.hidden = true;
      entry.value = '';
    },
  };
}
