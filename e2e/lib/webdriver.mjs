// A small W3C WebDriver client for WebKitWebDriver, enough for our end-to-end tests.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  // Without a binary, the session attaches to the browser the driver was started with.
  // `timeoutMs` bounds the wait for the driver's answer.
  static async create(base, binary, args = [], { timeoutMs } = {}) {
    const value = await request(base, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': binary ? { binary, args } : {} } },
    }, timeoutMs);
    return new Session(base, value.sessionId);
  }

  cmd(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  // Runs `body` (a function body) in the page; `arguments` holds args.
  execute(body, ...args) {
    return this.cmd('POST', '/execute/sync', { script: body, args });
  }

  // Runs `body` in the page; it finishes by calling arguments[arguments.length - 1](value).
  executeAsync(body, ...args) {
    return this.cmd('POST', '/execute/async', { script: body, args });
  }

  // Polls a page expression until it is truthy and returns its value.
  async waitFor(expression, { timeoutMs = 10000, intervalMs = 50 } = {}) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.execute(`return (${expression});`);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for: ${expression}`);
      await new Promise((r) => setTimeout(r, intervalMs));
    }
  }

  url() {
    return this.cmd('GET', '/url');
  }

  navigate(url) {
    return this.cmd('POST', '/url', { url });
  }

  refresh() {
    return this.cmd('POST', '/refresh', {});
  }

  async find(css) {
    const value = await this.cmd('POST', '/element', { using: 'css selector', value: css });
    return value[ELEMENT];
  }

  async text(css) {
    return this.cmd('GET', `/element/${await this.find(css)}/text`);
  }

  async click(css) {
    return this.cmd('POST', `/element/${await this.find(css)}/click`, {});
  }

  async type(css, text) {
    return this.cmd('POST', `/element/${await this.find(css)}/value`, { text });
  }

  windowRect() {
    return this.cmd('GET', '/window/rect');
  }

  setWindowRect(rect) {
    return this.cmd('POST', '/window/rect', rect);
  }

  async screenshot() {
    return Buffer.from(await this.cmd('GET', '/screenshot'), 'base64');
  }

  close() {
    return request(this.base, 'DELETE', `/session/${this.id}`);
  }
}

async function request(base, method, path, body, timeoutMs) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: timeoutMs === undefined ? undefined : AbortSignal.timeout(timeoutMs),
  });
  const json = await response.json();
  if (!response.ok) {
    const { error, message } = json.value ?? {};
    throw new Error(`WebDriver ${method} ${path}: ${error}: ${message}`);
  }
  return json.value;
}
