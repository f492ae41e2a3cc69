import WeatherView from '@/components/WeatherView'

// Rendered without props: handing the route's search parameters to a client component would
// make the export bail out.
export default function Page() {
  return <WeatherView />
}
