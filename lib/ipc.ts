// Page side of the call protocol to the native host: each call registers two one-shot callbacks
// on window and hands a message naming them to the bridge that the shell installs before any
// page script runs. The host answers later by running a script that calls one of the two.

export type Callback = (result: unknown) => unknown

declare global {
  interface Window {
    __SHELL_IPC__: (message: Record<string, unknown>) => void
  }
}

const propertyName = (id: number) => `_${id}`

// A random 32-bit id whose property is free: with many calls in flight, a second draw of an id
// still in use would take over its callback and leave the first call unsettled.
function freeId(): number {
  for (;;) {
    const id = window.crypto.getRandomValues(new Uint32Array(1))[0]
    if (!(propertyName(id) in window)) return id
  }
}

export function transformCallback(callback?: Callback, once = false): number {
  const id = freeId()
  const name = propertyName(id)
  // Not writable, so page code cannot replace it by assignment; configurable, so it can be
  // deleted once used; not enumerable, so it stays out of listings of window.
  Object.defineProperty(window, name, {
    value: (result: unknown) => {
      if (once) Reflect.deleteProperty(window, name)
      return callback?.(result)
    },
    writable: false,
    configurable: true,
    enumerable: false,
  })
  return id
}

export function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const callback = transformCallback((value) => {
      resolve(value as T)
      Reflect.deleteProperty(window, propertyName(error))
    }, true)
    const error = transformCallback((value) => {
      reject(value)
      Reflect.deleteProperty(window, propertyName(callback))
    }, true)
    window.__SHELL_IPC__({ cmd, callback, error, ...args })
  })
}
