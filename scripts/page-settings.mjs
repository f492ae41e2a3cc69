// The rules for the page's two settings, shared by the page build and the development mode.
//
// As a program (`node scripts/page-settings.mjs PREFIX`) it checks the settings given in the
// environment variables VINTREL_WEATHER_BASE_URL and VINTREL_WEATHER_API_KEY and prints what
// it finds under PREFIX; the key is never printed.
import { argv } from 'node:process'
import { fileURLToPath } from 'node:url'

export const BASE = 'VINTREL_WEATHER_BASE_URL'
export const KEY = 'VINTREL_WEATHER_API_KEY'

// An http(s) origin: scheme, host and an optional port, nothing after them (not even "/"),
// since the page appends the request path to it directly.
function isOrigin(text) {
  if (!/^https?:\/\/[^/?#@\\\s]+$/i.test(text)) return false
  try {
    const url = new URL(text)
    return url.hostname !== '' && url.pathname === '/' && url.username === '' && url.password === ''
  } catch {
    return false
  }
}

// The reason the settings cannot be used, or null.
export function settingsError({ base, key }) {
  if (!isOrigin(base)) {
    return `${BASE} must be an http or https origin such as https://api.example.org (no path, query or credentials); got "${base}"`
  }
  if (key !== '' && !/^[0-9a-f]{32}$/.test(key)) {
    return `${KEY} must be empty or 32 lowercase hexadecimal characters`
  }
  return null
}

// Stops the process on unusable settings; says so in one line when no key is set.
export function checkSettings(settings, prefix) {
  const error = settingsError(settings)
  if (error !== null) {
    console.error(`${prefix}: ${error}`)
    process.exit(1)
  }
  if (settings.key === '') console.log(`${prefix}: no weather service key set; each person enters their own in the window, and the keyring keeps it`)
}

if (argv[1] === fileURLToPath(import.meta.url)) {
  checkSettings(
    { base: process.env[BASE] ?? 'https://api.openweathermap.org', key: process.env[KEY] ?? '' },
    argv[2] ?? 'page-settings',
  )
}
