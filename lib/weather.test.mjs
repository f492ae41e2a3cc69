import assert from 'node:assert/strict'
import { describe, test } from 'node:test'
import { loadTs } from './load-ts.mjs'

const { readWeather, weatherUrl } = await loadTs('./weather.ts')

const BASE = 'https://weather.test'
const KEY = '0123456789abcdef0123456789abcdef'
const url = (q) => `${BASE}/data/2.5/weather?units=metric&q=${q}&appid=${KEY}&lang=en`

describe('weatherUrl', () => {
  const cases = [
    ['a plain city', 'London', url('London')],
    ['the empty text', '', url('')],
    ['characters with a meaning in a query', 'a&b#c+d%e=f g', url('a%26b%23c%2Bd%25e%3Df%20g')],
    ['letters outside ASCII', 'Αθήνα', url('%CE%91%CE%B8%CE%AE%CE%BD%CE%B1')],
    ['nothing stored', null, null],
    ['a lone surrogate', 'x\ud800', null],
  ]
  for (const [what, city, expected] of cases) {
    test(`for ${what}`, () => assert.equal(weatherUrl(BASE, KEY, city), expected))
  }

  test('is null without a key', () => assert.equal(weatherUrl(BASE, '', 'London'), null))
})

describe('readWeather', () => {
  const full = { weather: [{ id: 800 }], main: { temp: 10.0, feels_like: -3.5, humidity: 64 }, wind: { speed: 4.12 } }

  test('takes the four values over unchanged', () => {
    assert.deepEqual(readWeather(full), { temp: 10, feels_like: -3.5, humidity: 64, wind_speed: 4.12 })
  })

  test('leaves out a missing value, or one that is not a number or text', () => {
    const answer = { ...full, main: { temp: { c: 1 }, humidity: '64' } }
    assert.deepEqual(readWeather(answer), { temp: undefined, feels_like: undefined, humidity: '64', wind_speed: 4.12 })
  })

  const unusable = [
    ['no main', { ...full, main: undefined }],
    ['main null', { ...full, main: null }],
    ['no wind', { ...full, wind: undefined }],
    ['no weather list', { ...full, weather: undefined }],
    ['an empty weather list', { ...full, weather: [] }],
    ['a null first weather entry', { ...full, weather: [null] }],
    ['weather not a list', { ...full, weather: 'clear' }],
    ['null', null],
    ['a number', 5],
    ['an error answer', { cod: '404', message: 'city not found' }],
  ]
  for (const [what, answer] of unusable) {
    test(`gives nothing for ${what}`, () => assert.equal(readWeather(answer), null))
  }
})
