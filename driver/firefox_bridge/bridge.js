// Firefox for the page's tests, which are Python: Debian has no geckodriver, and Firefox speaks
// WebDriver BiDi itself, which puppeteer-core drives. Reads one JSON command a line on stdin and
// answers each with one line on stdout, {"value": ...} or {"error": "..."}, in order.
//   {"command": "launch", "executable": PATH, "width": W, "height": H, "prefs": {...}}
//   {"command": "goto", "url": URL}            {"command": "reload"}
//   {"command": "script", "body": JS, "args": [...], "async": false}
//       JS is a function's body, as WebDriver's Execute Script takes it; an async one is handed
//       a callback as its last argument and answers with what that is called with
//   {"command": "pointer", "steps": [["move", X, Y], ["down"], ["up"], ...]}
//   {"command": "keys", "text": TEXT}          a line break is the Enter key
//   {"command": "screenshot"}                  the view as a base64 PNG
//   {"command": "title"}  {"command": "console"}  {"command": "close"}
'use strict';
const readline = require('node:readline');
const puppeteer = require('puppeteer-core');

let browser = null;
let page = null;
const consoleLines = [];

function listen(target) {
  target.on('console', (message) => consoleLines.push(`${message.type()} ${message.text()}`));
  target.on('pageerror', (error) => consoleLines.push(`pageerror ${error.message ?? error}`));
  target.on('requestfailed', (request) =>
    consoleLines.push(`requestfailed ${request.url()} ${request.failure()?.errorText ?? ''}`));
}

// Runs in the page: a WebDriver script body, called with its arguments.
function runBody(body, args, isAsync) {
  const run = new Function(body);
  if (!isAsync)
    return run.apply(window, args);
  return new Promise((resolve) => run.apply(window, [...args, resolve]));
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const commands = {
  async launch({ executable, width, height, prefs }) {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: executable, headless: true,
      defaultViewport: { width, height }, extraPrefsFirefox: prefs ?? {},
      protocolTimeout: 120000,
    });
    page = (await browser.pages())[0] ?? await browser.newPage();
    await page.setViewport({ width, height });  // the first tab does not take the default's
    listen(page);
    return browser.version();
  },
  async goto({ url }) {
    await page.goto(url, { waitUntil: 'load' });
  },
  async reload() {
    await page.reload({ waitUntil: 'load' });
  },
  script({ body, args, async: isAsync }) {
    return page.evaluate(runBody, body, args ?? [], Boolean(isAsync));
  },
  async pointer({ steps }) {
    for (const [kind, x, y] of steps) {
      if (kind === 'move')
        await page.mouse.move(x, y);
      else if (kind === 'down')
        await page.mouse.down();
      else if (kind === 'up')
        await page.mouse.up();
      else
        throw new Error(`no pointer step ${kind}`);
    }
  },
  async keys({ text }) {
    for (const char of text) {
      if (char === '\n')
        await page.keyboard.press('Enter');
      else
        await page.keyboard.type(char);
    }
  },
  // Firefox has refused a screenshot while the page was still loading; a moment later it takes it.
  async screenshot() {
    for (let attempt = 1; ; attempt++) {
      try {
        return await page.screenshot({ encoding: 'base64' });
      } catch (error) {
        if (attempt === 5)
          throw error;
        await pause(200 * attempt);
      }
    }
  },
  title() {
    return page.title();
  },
  console() {
    return consoleLines;
  },
  async close() {
    if (browser)
      await browser.close();
    browser = null;
  },
};

async function main() {
  const lines = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
  for await (const line of lines) {
    if (!line.trim())
      continue;
    let answer;
    try {
      const request = JSON.parse(line);
      const command = commands[request.command];
      if (!command)
        throw new Error(`no command ${request.command}`);
      answer = { value: (await command(request)) ?? null };
    } catch (error) {
      answer = { error: String(error?.stack ?? error) };
    }
    process.stdout.write(`${JSON.stringify(answer)}\n`);
  }
  // Standard input closed: the test has ended, however it ended.
  if (browser)
    await browser.close().catch(() => {});
}

main();
