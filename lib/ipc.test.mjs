import assert from 'node:assert/strict'
import { beforeEach, describe, test } from 'node:test'
import { webcrypto } from 'node:crypto'
import { loadTs } from './load-ts.mjs'

const { invoke, transformCallback } = await loadTs('./ipc.ts')

// A window with the shell's bridge replaced by a recorder.
let sent
beforeEach(() => {
  sent = []
  globalThis.window = { crypto: webcrypto, __SHELL_IPC__: (message) => sent.push(message) }
})

const callbackNames = () => Object.getOwnPropertyNames(window).filter((name) => /^_\d+$/.test(name))

describe('invoke', () => {
  test('sends cmd, callback and error first, then the arguments in their order', () => {
    invoke('user')
    invoke('other', { b: 1, a: [2] })
    assert.deepEqual(Object.keys(sent[0]), ['cmd', 'callback', 'error'])
    assert.deepEqual(Object.keys(sent[1]), ['cmd', 'callback', 'error', 'b', 'a'])
    assert.equal(sent[0].cmd, 'user')
    assert.equal(JSON.stringify(sent[1]).endsWith(',"b":1,"a":[2]}'), true)
    for (const { callback, error } of sent) {
      for (const id of [callback, error]) assert.ok(Number.isInteger(id) && id >= 0 && id < 2 ** 32)
      assert.notEqual(callback, error)
    }
  })

  test('registers both callbacks as fixed, hidden, deletable properties of window', () => {
    invoke('user')
    for (const id of [sent[0].callback, sent[0].error]) {
      const descriptor = Object.getOwnPropertyDescriptor(window, `_${id}`)
      assert.equal(typeof descriptor.value, 'function')
      assert.deepEqual([descriptor.writable, descriptor.enumerable, descriptor.configurable], [false, false, true])
    }
    assert.deepEqual(Object.keys(window).filter((name) => /^_\d+$/.test(name)), [])
  })

  for (const [outcome, field] of [['answer', 'callback'], ['refusal', 'error']]) {
    test(`settles with the ${outcome} and leaves neither callback behind`, async () => {
      const promise = invoke('user')
      assert.equal(callbackNames().length, 2)
      window[`_${sent[0][field]}`]('ana\n')
      if (field === 'callback') assert.equal(await promise, 'ana\n')
      else await assert.rejects(promise, (reason) => reason === 'ana\n')
      assert.deepEqual(callbackNames(), [])
    })
  }

  test('draws an id again while it is taken, so that calls in flight never share a callback', async () => {
    // A random source that gives each value three times over: 0, 0, 0, 1, 1, 1, 2, ...
    let draws = 0
    window.crypto = { getRandomValues: (array) => { array[0] = Math.floor(draws++ / 3); return array } }
    const calls = [invoke('a'), invoke('b'), invoke('c')]
    assert.equal(new Set(sent.flatMap(({ callback, error }) => [callback, error])).size, 6)
    sent.forEach(({ callback }, i) => window[`_${callback}`](i))
    assert.deepEqual(await Promise.all(calls), [0, 1, 2])
    assert.deepEqual(callbackNames(), [])
  })

  test('rejects with the script error when the bridge is missing, keeping both callbacks', async () => {
    delete window.__SHELL_IPC__
    await assert.rejects(invoke('user'), TypeError)
    assert.equal(callbackNames().length, 2)
  })
})

describe('transformCallback', () => {
  test('a lasting callback stays registered and passes its result through', () => {
    const id = transformCallback((value) => value * 2)
    assert.equal(window[`_${id}`](21), 42)
    assert.equal(window[`_${id}`](1), 2)
  })

  test('a one-shot callback removes itself before it runs', () => {
    let seenRegistered
    const id = transformCallback(() => {
      seenRegistered = `_${id}` in window
      return 'done'
    }, true)
    assert.equal(window[`_${id}`](), 'done')
    assert.equal(seenRegistered, false)
    assert.equal(`_${id}` in window, false)
  })

  test('without a callback the property returns nothing', () => {
    const id = transformCallback(undefined, true)
    assert.equal(window[`_${id}`]('x'), undefined)
    assert.equal(`_${id}` in window, false)
  })
})
