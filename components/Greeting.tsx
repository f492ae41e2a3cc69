'use client'

import { useEffect, useState } from 'react'
import { invoke } from '@/lib/ipc'

// The host is asked once per page load, also when development's strict mode runs the effect
// twice. A flag of the module lives exactly as long as the page. (Not a ref: the page kit's
// chunk names depend on which React exports the page imports, and the host expects them.)
let asked = false

export default function Greeting() {
  const [name, setName] = useState('')

  useEffect(() => {
    if (asked) return
    asked = true
    invoke<string>('user').then(setName, (reason) => console.error(reason))
  }, [])

  return <h1 className="text-center text-2xl">Hello, {name}!</h1>
}
