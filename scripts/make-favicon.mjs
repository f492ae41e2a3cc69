// Draws the page's icon, a sun behind a cloud, and writes it as app/favicon.ico: 16, 32 and
// 48 pixel images as 32-bit bitmaps and a 256 pixel image as PNG. Run once by hand
// (node scripts/make-favicon.mjs); the result is committed, the build does not run this.
import { writeFileSync } from 'node:fs'
import { deflateSync } from 'node:zlib'

const SUN = [251, 176, 36]
const RAY = [245, 158, 11]
const CLOUD = [255, 255, 255]
const OUTLINE = [71, 85, 105]

const circle = (cx, cy, r) => (x, y) => Math.hypot(x - cx, y - cy) - r
const capsule = (ax, ay, bx, by, r) => (x, y) => {
  const [px, py, dx, dy] = [x - ax, y - ay, bx - ax, by - ay]
  const t = Math.max(0, Math.min(1, (px * dx + py * dy) / (dx * dx + dy * dy)))
  return Math.hypot(px - t * dx, py - t * dy) - r
}
const union = (...shapes) => (x, y) => Math.min(...shapes.map((s) => s(x, y)))

const sun = circle(0.63, 0.37, 0.2)
const rays = union(
  ...Array.from({ length: 8 }, (_, i) => {
    const a = (i * Math.PI) / 4
    const [c, s] = [Math.cos(a), Math.sin(a)]
    return capsule(0.63 + 0.27 * c, 0.37 + 0.27 * s, 0.63 + 0.34 * c, 0.37 + 0.34 * s, 0.03)
  }),
)
const cloud = union(
  circle(0.33, 0.66, 0.15),
  circle(0.52, 0.56, 0.2),
  circle(0.72, 0.68, 0.13),
  capsule(0.3, 0.72, 0.74, 0.72, 0.11),
)
const OUTLINE_WIDTH = 0.045

// Colour (r, g, b, a in 0..1) of one point of the unit square, painted back to front.
function paint(x, y) {
  let rgb = [0, 0, 0]
  let alpha = 0
  const over = (colour) => {
    rgb = colour
    alpha = 1
  }
  if (rays(x, y) <= 0) over(RAY)
  if (sun(x, y) <= 0) over(SUN)
  const d = cloud(x, y)
  if (d <= 0) over(d > -OUTLINE_WIDTH ? OUTLINE : CLOUD)
  return [...rgb, alpha]
}

// RGBA rows, top row first, each pixel averaged over 8 by 8 samples.
function render(size) {
  const n = 8
  const pixels = Buffer.alloc(size * size * 4)
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      const sum = [0, 0, 0, 0]
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const [r, g, b, a] = paint((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
          sum[0] += r * a
          sum[1] += g * a
          sum[2] += b * a
          sum[3] += a
        }
      }
      const o = (py * size + px) * 4
      const a = sum[3]
      pixels[o] = a ? Math.round(sum[0] / a) : 0
      pixels[o + 1] = a ? Math.round(sum[1] / a) : 0
      pixels[o + 2] = a ? Math.round(sum[2] / a) : 0
      pixels[o + 3] = Math.round((255 * a) / (n * n))
    }
  }
  return pixels
}

// Icon bitmap: the info header with doubled height, BGRA rows bottom up, then the 1-bit mask.
function bitmap(size) {
  const rgba = render(size)
  const header = Buffer.alloc(40)
  header.writeUInt32LE(40, 0)
  header.writeInt32LE(size, 4)
  header.writeInt32LE(size * 2, 8)
  header.writeUInt16LE(1, 12)
  header.writeUInt16LE(32, 14)
  header.writeUInt32LE(size * size * 4, 20)
  const colour = Buffer.alloc(size * size * 4)
  const maskStride = Math.ceil(size / 32) * 4
  const mask = Buffer.alloc(maskStride * size)
  for (let y = 0; y < size; y++) {
    const row = size - 1 - y
    for (let x = 0; x < size; x++) {
      const i = (y * size + x) * 4
      const o = (row * size + x) * 4
      colour[o] = rgba[i + 2]
      colour[o + 1] = rgba[i + 1]
      colour[o + 2] = rgba[i]
      colour[o + 3] = rgba[i + 3]
      if (rgba[i + 3] === 0) mask[row * maskStride + (x >> 3)] |= 0x80 >> (x & 7)
    }
  }
  return Buffer.concat([header, colour, mask])
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1
  return c >>> 0
})
function crc32(bytes) {
  let c = 0xffffffff
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8)
  return (c ^ 0xffffffff) >>> 0
}
function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data])
  const length = Buffer.alloc(4)
  length.writeUInt32BE(data.length)
  const crc = Buffer.alloc(4)
  crc.writeUInt32BE(crc32(body))
  return Buffer.concat([length, body, crc])
}
function png(size) {
  const rgba = render(size)
  const ihdr = Buffer.alloc(13)
  ihdr.writeUInt32BE(size, 0)
  ihdr.writeUInt32BE(size, 4)
  ihdr[8] = 8 // bit depth
  ihdr[9] = 6 // RGBA
  const raw = Buffer.alloc((size * 4 + 1) * size)
  for (let y = 0; y < size; y++) rgba.copy(raw, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4)
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ])
}

const images = [16, 32, 48].map((size) => ({ size, data: bitmap(size) }))
images.push({ size: 256, data: png(256) })

const directory = Buffer.alloc(6 + 16 * images.length)
directory.writeUInt16LE(1, 2) // type: icon
directory.writeUInt16LE(images.length, 4)
let offset = directory.length
images.forEach(({ size, data }, i) => {
  const e = 6 + 16 * i
  directory[e] = size & 0xff // 0 stands for 256
  directory[e + 1] = size & 0xff
  directory.writeUInt16LE(1, e + 4) // planes
  directory.writeUInt16LE(32, e + 6) // bits per pixel
  directory.writeUInt32LE(data.length, e + 8)
  directory.writeUInt32LE(offset, e + 12)
  offset += data.length
})

const target = new URL('../app/favicon.ico', import.meta.url)
writeFileSync(target, Buffer.concat([directory, ...images.map((image) => image.data)]))
