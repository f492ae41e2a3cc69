// The current-weather request and the reading of its answer.

export type Reading = number | string | undefined

export interface Weather {
  temp: Reading
  feels_like: Reading
  humidity: Reading
  wind_speed: Reading
}

// Null when there is nothing to ask for: no key (built in or from the host), no city is stored,
// or the city text cannot be percent-encoded (a lone surrogate).
export function weatherUrl(base: string, key: string, city: string | null): string | null {
  if (key === '' || city === null) return null
  let q: string
  try {
    q = encodeURIComponent(city)
  } catch {
    return null
  }
  return base + '/data/2.5/weather' + '?units=metric&q=' + q + '&appid=' + key + '&lang=en'
}

type Member = Record<string, unknown> | null | undefined

// The service sends numbers; a value of any kind React cannot show as text is left out rather
// than allowed to break the render.
function reading(member: Member, field: string): Reading {
  const value = member?.[field]
  return typeof value === 'number' || typeof value === 'string' ? value : undefined
}

// Null unless the answer has `main`, `wind` and a first `weather` entry, none of them null.
export function readWeather(answer: unknown): Weather | null {
  if (typeof answer !== 'object' || answer === null) return null
  const { main, wind, weather } = answer as Record<string, unknown>
  if (main == null || wind == null || !Array.isArray(weather) || weather[0] == null) return null
  return {
    temp: reading(main as Member, 'temp'),
    feels_like: reading(main as Member, 'feels_like'),
    humidity: reading(main as Member, 'humidity'),
    wind_speed: reading(wind as Member, 'speed'),
  }
}
