'use client'

import { useEffect, useState } from 'react'
import Greeting from './Greeting'
import { invoke } from '@/lib/ipc'
import { readWeather, weatherUrl, type Weather } from '@/lib/weather'

// Both are written into the page when it is built (see scripts/build-page.mjs). A page built
// without a key asks the host for the person's own, kept in the desktop's keyring.
const BASE_URL = process.env.NEXT_PUBLIC_VINTREL_WEATHER_BASE_URL ?? ''
const API_KEY = process.env.NEXT_PUBLIC_VINTREL_WEATHER_API_KEY ?? ''

function weatherKey(): Promise<string> {
  if (API_KEY !== '') return Promise.resolve(API_KEY)
  return invoke<string | null>('weather_key').then((key) => key ?? '', () => '')
}

const CITY_KEY = 'city'
const BOX = 'border-2 border-black rounded-2xl py-5 w-[250px] text-center my-5'

// One request per page load, also when development's strict mode runs the effect twice.
let requested = false

export default function WeatherView() {
  const [weather, setWeather] = useState<Weather | null>(null)
  const [input, setInput] = useState('')

  useEffect(() => {
    if (requested) return
    requested = true
    // Failures of any kind leave the boxes empty without a word.
    weatherKey()
      .then((key) => {
        const url = weatherUrl(BASE_URL, key, localStorage.getItem(CITY_KEY))
        if (url === null) return null
        return fetch(url)
      })
      .then((response) => {
        if (response === null) return null
        console.log('Weather:' + response)
        return response.json()
      })
      .then((answer: unknown) => {
        const reading = readWeather(answer)
        if (reading) setWeather(reading)
      })
      .catch(() => {})
  }, [])

  return (
    <main className="flex min-h-screen flex-col items-center justify-between p-24 bg-white">
      <Greeting />
      <p className={BOX}>It&apos;s {weather?.temp}</p>
      <p className={BOX}>Feels like: {weather?.feels_like}</p>
      <p className={BOX}>Humidity: {weather?.humidity}%</p>
      <p className={BOX}>Wind speed: {weather?.wind_speed}m/s</p>
      <input
        className="border-2 border-black w-[250px] rounded-2xl py-3 placeholder:text-center content-center my-3 text-center"
        placeholder="Your city"
        value={input}
        onChange={(event) => {
          setInput(event.target.value)
          localStorage.setItem(CITY_KEY, event.target.value)
        }}
      />
      <button
        className="bg-black text-white py-5 w-[250px] rounded-2xl my-5 hover:bg-white hover:text-black duration-200"
        onClick={() => {
          localStorage.setItem(CITY_KEY, input)
          location.reload()
        }}
      >
        Set location
      </button>
      <div className="border-2 border-black rounded-2xl py-5 my-5 font-bold text-center w-[250px] place-items-center flex flex-1 space-x-5">
        <p className="text-center space-x-5">
          Your location is saved in your device. We will never be able to see it.
        </p>
      </div>
    </main>
  )
}
