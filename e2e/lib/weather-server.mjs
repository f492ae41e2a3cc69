import http from 'node:http';

// A stand-in for the current-weather service on the loopback address. It answers the way the
// real one does, records every request, and is told per test what to answer.
const NORMAL = (city) => `{"coord":{"lon":-0.1257,"lat":51.5085},` +
  `"weather":[{"id":800,"main":"Clear","description":"clear sky","icon":"01d"}],"base":"stations",` +
  `"main":{"temp":10.0,"feels_like":-3.5,"temp_min":9.0,"temp_max":11.2,"pressure":1012,"humidity":64},` +
  `"visibility":10000,"wind":{"speed":4.12,"deg":250},"clouds":{"all":0},"dt":1700000000,` +
  `"sys":{"country":"GB","sunrise":1699946000,"sunset":1699978000},"timezone":0,"id":2643743,` +
  `"name":${JSON.stringify(city)},"cod":200}`;

function without(member) {
  return (city) => {
    const body = JSON.parse(NORMAL(city));
    if (member === 'feels_like') delete body.main.feels_like;
    else delete body[member];
    return JSON.stringify(body);
  };
}

export const ANSWERS = {
  normal: { status: 200, body: NORMAL },
  'no-main': { status: 200, body: without('main') },
  'no-wind': { status: 200, body: without('wind') },
  'no-weather': { status: 200, body: without('weather') },
  'empty-weather': { status: 200, body: (city) => JSON.stringify({ ...JSON.parse(NORMAL(city)), weather: [] }) },
  'no-feels-like': { status: 200, body: without('feels_like') },
  'not-found': { status: 404, body: () => '{"cod":"404","message":"city not found"}' },
  'not-json': { status: 200, body: () => '<html><body>Bad gateway</body></html>' },
  close: null, // the connection is closed without an answer
};

export async function startWeatherServer(port = Number(process.env.VINTREL_WEATHER_PORT)) {
  const requests = [];
  let answer = 'normal';
  let held = null; // while holding: the answers not yet given
  const reply = (req, res, url, chosen) => {
    if (chosen === null) {
      req.socket.destroy();
      return;
    }
    const city = url.searchParams.get('q') ?? '';
    const body = url.pathname === '/data/2.5/weather' ? chosen.body(city) : '{"cod":404,"message":"Internal error"}';
    res.writeHead(url.pathname === '/data/2.5/weather' ? chosen.status : 404, {
      'Content-Type': 'application/json; charset=utf-8',
      'Access-Control-Allow-Origin': '*',
      'Content-Length': Buffer.byteLength(body),
    });
    res.end(body);
  };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, `http://127.0.0.1:${port}`);
    requests.push({ method: req.method, path: url.pathname, search: url.search, params: [...url.searchParams] });
    const respond = () => reply(req, res, url, ANSWERS[answer]);
    if (held) held.push(respond);
    else respond();
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    requests,
    answer(kind) {
      if (!(kind in ANSWERS)) throw new Error(`no such answer: ${kind}`);
      answer = kind;
    },
    // Requests that arrive while holding get their answer (the one chosen at release) only
    // when released, so that a test can prepare the page before the answer reaches it.
    hold() {
      held ??= [];
    },
    release() {
      const pending = held ?? [];
      held = null;
      for (const respond of pending) respond();
    },
    stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
