const path = require('path')
const querystring = require('querystring')

// The Inter faces are written out by hand in app/inter.css (no font service is reachable at
// build time). Next only preloads a font, and only adds its `next-size-adjust` meta, for fonts
// listed in its font manifest, which next/font fills. This plugin lists the hand-written Latin
// face for the root layout, so the document gets the preload hint right after the charset and
// the meta after the metadata, exactly where next/font would put them.
const PRELOADED_FONT = 'static/media/2aaf0723e720e8b9-s.p.woff2'
const FONT_MANIFEST = 'server/next-font-manifest'

class InterFontManifestPlugin {
  constructor(webpack) {
    this.webpack = webpack
  }

  apply(compiler) {
    const { Compilation, sources } = this.webpack
    compiler.hooks.thisCompilation.tap('InterFontManifestPlugin', (compilation) => {
      compilation.hooks.processAssets.tap(
        // Just after Next's own manifest plugin has written the manifest.
        { name: 'InterFontManifestPlugin', stage: Compilation.PROCESS_ASSETS_STAGE_ADDITIONS + 1 },
        (assets) => {
          const asset = assets[`${FONT_MANIFEST}.json`]
          if (!asset) throw new Error(`${FONT_MANIFEST}.json was not written; is this the pinned Next release?`)
          const manifest = JSON.parse(asset.source().toString())
          manifest.app[path.join(__dirname, 'app', 'layout')] = [PRELOADED_FONT]
          manifest.appUsingSizeAdjust = true
          const text = JSON.stringify(manifest)
          assets[`${FONT_MANIFEST}.json`] = new sources.RawSource(text)
          assets[`${FONT_MANIFEST}.js`] = new sources.RawSource(`self.__NEXT_FONT_MANIFEST=${JSON.stringify(text)}`)
        },
      )
    })
  }
}

// Next names the client components of each entry in the entry's own request, by absolute path and
// in the order it met them in the server build, and webpack keeps a request's query as it is
// when it derives the module's id. The ids, the chunks' contents and so their file names would
// then follow the folder the tree was built in. This plugin names each component relative to
// the project instead, and, the style sheets aside (their order is the order of the rules),
// sorts them, so that two builds of one tree in two folders export the same files.
const CLIENT_ENTRY_LOADER = 'next-flight-client-entry-loader?'
const CSS = /\.(css|scss|sass)(\?.*)?$/

function portableClientEntry(request, root) {
  const query = querystring.parse(request.slice(CLIENT_ENTRY_LOADER.length, request.lastIndexOf('!')))
  const modules = [query.modules ?? []].flat().map((file) =>
    path.isAbsolute(file) && !path.relative(root, file).startsWith('..')
      ? `./${path.relative(root, file).split(path.sep).join('/')}`
      : file,
  )
  const scripts = modules.filter((file) => !CSS.test(file)).sort()
  const sheets = modules.filter((file) => CSS.test(file))
  const rest = request.slice(request.lastIndexOf('!'))
  return `${CLIENT_ENTRY_LOADER}${querystring.stringify({ ...query, modules: [...scripts, ...sheets] })}${rest}`
}

class PortableClientEntriesPlugin {
  apply(compiler) {
    compiler.hooks.normalModuleFactory.tap('PortableClientEntriesPlugin', (factory) => {
      factory.hooks.beforeResolve.tap('PortableClientEntriesPlugin', (data) => {
        if (data.request.startsWith(CLIENT_ENTRY_LOADER)) {
          data.request = portableClientEntry(data.request, compiler.context)
        }
      })
    })
  }
}

/** @type {import('next').NextConfig} */
const nextConfig = {
  // The host compiles the exported files into the executable and serves them itself.
  output: 'export',
  // The development server's caches, in its build tree (tools/dev.sh); a build works in a page
  // project of its own (scripts/page-tree.mjs) and keeps the default.
  distDir: process.env.VINTREL_NEXT_DIR || '.next',
  // A fixed build id keeps the manifest paths (and so the asset keys) the same on every build.
  generateBuildId: async () => 'x3AKwZ1G3o73IDwGICYgg',
  webpack(config, { dev, isServer, webpack }) {
    if (!isServer) config.plugins.push(new InterFontManifestPlugin(webpack))
    if (!isServer && !dev) {
      config.plugins.push(new PortableClientEntriesPlugin())
      // webpack's own choice for a production build, written out as the export relies on it:
      // ids from the modules' and chunks' names, not from the order they were met in.
      config.optimization.moduleIds = 'deterministic'
      config.optimization.chunkIds = 'deterministic'
    }
    return config
  },
}

module.exports = nextConfig
