// Usage: node make-site.mjs BUILT SITE
//
// Puts together the site to host: the page and its manifest beside this file, the game as the web build
// made it in the folder BUILT (minnow.js, minnow.wasm, minnow.data), the icons, drawn here from the game's
// own fish sprite, and the service worker with the list of all of them. SITE then holds those files and
// nothing else, so that any static web server can serve it.

import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {deflateSync} from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const [built, site] = process.argv.slice(2);
if (!built || !site) {
    console.error('Usage: node make-site.mjs BUILT SITE');
    process.exit(2);
}
const game = ['minnow.js', 'minnow.wasm', 'minnow.data'];
const page = ['index.html', 'manifest.webmanifest'];
const background = [[0x35, 0xC8, 0xEE], [0x1A, 0x48, 0xA8]];  // the menu's, from top to bottom
// Of the side: how wide the fish is drawn. A maskable icon keeps it inside the circle that every launcher
// leaves whole.
const icons = [
    {file: 'icon-180.png', side: 180, fish: 0.78},
    {file: 'icon-192.png', side: 192, fish: 0.78},
    {file: 'icon-512.png', side: 512, fish: 0.78},
    {file: 'icon-maskable-512.png', side: 512, fish: 0.6},
];

// The drawing of an SVG sprite as the sprites are written: paths of M, L, Q and Z, and circles, each
// filled and stroked in flat colours with round joins.
function ReadSprite(text) {
    const number = (element, name) => parseFloat(new RegExp(`\\b${name}="([^"]*)"`).exec(element)?.[1] ?? 0);
    const colour = (element, name) => {
        const value = new RegExp(`\\b${name}="#([0-9A-Fa-f]{6})"`).exec(element)?.[1];
        return value && [0, 2, 4].map((at) => parseInt(value.slice(at, at + 2), 16));
    };
    const [, width] = /<svg[^>]*\bwidth="([\d.]+)"/.exec(text);
    const shapes = [];
    for (const [element, kind] of text.matchAll(/<(path|circle)\b[^>]*>/g)) {
        let outlines = [];
        if (kind === 'circle') {
            const [x, y, r] = ['cx', 'cy', 'r'].map((name) => number(element, name));
            outlines.push(Array.from({length: 64}, (_, i) => [x + r * Math.cos(i * Math.PI / 32),
                                                              y + r * Math.sin(i * Math.PI / 32)]));
        } else {
            outlines = ReadPath(/\bd="([^"]*)"/.exec(element)[1]);
        }
        shapes.push({outlines, fill: colour(element, 'fill'), stroke: colour(element, 'stroke'),
                     strokeWidth: number(element, 'stroke-width')});
    }
    return {size: parseFloat(width), shapes};
}

function ReadPath(d) {
    const outlines = [];
    let points = [];
    let at = [0, 0];
    for (const [, command, numbers] of d.matchAll(/([MLQZ])([^MLQZ]*)/g)) {
        const values = numbers.trim() ? numbers.trim().split(/[\s,]+/).map(Number) : [];
        if (command === 'M') {
            if (points.length) {
                outlines.push(points);
            }
            at = [values[0], values[1]];
            points = [at];
        } else if (command === 'L') {
            at = [values[0], values[1]];
            points.push(at);
        } else if (command === 'Q') {
            const [cx, cy, x, y] = values;
            const [sx, sy] = at;
            for (let step = 1; step <= 24; ++step) {
                const t = step / 24;
                const u = 1 - t;
                points.push([u * u * sx + 2 * u * t * cx + t * t * x, u * u * sy + 2 * u * t * cy + t * t * y]);
            }
            at = [x, y];
        } else if (command === 'Z') {
            points.push(points[0]);
        }
    }
    if (points.length) {
        outlines.push(points);
    }
    return outlines;
}

// Coverage of each sample by a shape's fill (non-zero) or stroke, in a grid of `side` samples a row.
function FillMask(outlines, side, toSample) {
    const mask = new Uint8Array(side * side);
    const edges = outlines.flatMap((points) => points.map((point, i) => [toSample(point),
                                                                          toSample(points[(i + 1) % points.length])]));
    for (let row = 0; row < side; ++row) {
        const y = row + 0.5;
        const crossings = [];
        for (const [[x0, y0], [x1, y1]] of edges) {
            if ((y0 <= y) !== (y1 <= y)) {
                crossings.push([x0 + (y - y0) / (y1 - y0) * (x1 - x0), y1 > y0 ? 1 : -1]);
            }
        }
        crossings.sort((a, b) => a[0] - b[0]);
        let winding = 0;
        for (let i = 0; i < crossings.length - 1; ++i) {
            winding += crossings[i][1];
            if (winding !== 0) {
                const from = Math.max(0, Math.ceil(crossings[i][0] - 0.5));
                const to = Math.min(side - 1, Math.floor(crossings[i + 1][0] - 0.5));
                mask.fill(1, row * side + from, row * side + to + 1);
            }
        }
    }
    return mask;
}

function StrokeMask(outlines, side, toSample, halfWidth) {
    const mask = new Uint8Array(side * side);
    for (const points of outlines) {
        for (let i = 0; i + 1 < points.length; ++i) {
            const [ax, ay] = toSample(points[i]);
            const [bx, by] = toSample(points[i + 1]);
            const [dx, dy] = [bx - ax, by - ay];
            const length2 = dx * dx + dy * dy || 1;
            for (let row = Math.max(0, Math.floor(Math.min(ay, by) - halfWidth));
                 row <= Math.min(side - 1, Math.ceil(Math.max(ay, by) + halfWidth)); ++row) {
                for (let column = Math.max(0, Math.floor(Math.min(ax, bx) - halfWidth));
                     column <= Math.min(side - 1, Math.ceil(Math.max(ax, bx) + halfWidth)); ++column) {
                    const [px, py] = [column + 0.5 - ax, row + 0.5 - ay];
                    const t = Math.min(1, Math.max(0, (px * dx + py * dy) / length2));
                    const [ex, ey] = [px - t * dx, py - t * dy];
                    if (ex * ex + ey * ey <= halfWidth * halfWidth) {
                        mask[row * side + column] = 1;
                    }
                }
            }
        }
    }
    return mask;
}

// RGBA pixels of the icon, drawn four by four samples to the pixel.
function DrawIcon(sprite, side, fishShare) {
    const samplesPerPixel = 4;
    const samples = side * samplesPerPixel;
    const scale = samples * fishShare / sprite.size;
    const offset = samples * (1 - fishShare) / 2;
    const toSample = ([x, y]) => [offset + x * scale, offset + y * scale];
    const colour = new Float32Array(samples * samples * 3);
    for (let row = 0; row < samples; ++row) {
        const share = row / (samples - 1);
        for (let column = 0; column < samples; ++column) {
            for (let channel = 0; channel < 3; ++channel) {
                colour[(row * samples + column) * 3 + channel] =
                    background[0][channel] + (background[1][channel] - background[0][channel]) * share;
            }
        }
    }
    const paint = (mask, rgb) => {
        for (let i = 0; i < mask.length; ++i) {
            if (mask[i]) {
                colour.set(rgb, i * 3);
            }
        }
    };
    for (const shape of sprite.shapes) {
        if (shape.fill) {
            paint(FillMask(shape.outlines, samples, toSample), shape.fill);
        }
        if (shape.stroke && shape.strokeWidth > 0) {
            paint(StrokeMask(shape.outlines, samples, toSample, shape.strokeWidth * scale / 2), shape.stroke);
        }
    }
    const pixels = Buffer.alloc(side * side * 4);
    for (let row = 0; row < side; ++row) {
        for (let column = 0; column < side; ++column) {
            const sum = [0, 0, 0];
            for (let sy = 0; sy < samplesPerPixel; ++sy) {
                for (let sx = 0; sx < samplesPerPixel; ++sx) {
                    const at = ((row * samplesPerPixel + sy) * samples + column * samplesPerPixel + sx) * 3;
                    sum[0] += colour[at];
                    sum[1] += colour[at + 1];
                    sum[2] += colour[at + 2];
                }
            }
            const at = (row * side + column) * 4;
            sum.forEach((value, channel) => { pixels[at + channel] = Math.round(value / samplesPerPixel ** 2); });
            pixels[at + 3] = 255;
        }
    }
    return pixels;
}

function Png(side, pixels) {
    const table = Array.from({length: 256}, (_, n) => {
        let c = n;
        for (let k = 0; k < 8; ++k) {
            c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        }
        return c >>> 0;
    });
    const crc = (bytes) => {
        let c = 0xFFFFFFFF;
        for (const byte of bytes) {
            c = table[(c ^ byte) & 0xFF] ^ (c >>> 8);
        }
        return (c ^ 0xFFFFFFFF) >>> 0;
    };
    const chunk = (type, data) => {
        const typed = Buffer.concat([Buffer.from(type, 'ascii'), data]);
        const length = Buffer.alloc(4);
        length.writeUInt32BE(data.length);
        const check = Buffer.alloc(4);
        check.writeUInt32BE(crc(typed));
        return Buffer.concat([length, typed, check]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(side, 0);
    header.writeUInt32BE(side, 4);
    header.set([8, 6, 0, 0, 0], 8);  // 8 bits a channel, RGBA, no interlacing
    const rows = Buffer.alloc(side * (side * 4 + 1));
    for (let row = 0; row < side; ++row) {
        pixels.copy(rows, row * (side * 4 + 1) + 1, row * side * 4, (row + 1) * side * 4);
    }
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), chunk('IHDR', header),
                          chunk('IDAT', deflateSync(rows, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
}

rmSync(site, {recursive: true, force: true});
mkdirSync(site, {recursive: true});
for (const file of page) {
    copyFileSync(join(here, file), join(site, file));
}
for (const file of game) {
    copyFileSync(join(built, file), join(site, file));
}
const sprite = ReadSprite(readFileSync(join(here, '../../../../content/sprites/fish.svg'), 'utf8'));
for (const {file, side, fish} of icons) {
    writeFileSync(join(site, file), Png(side, DrawIcon(sprite, side, fish)));
}

const files = readdirSync(site).sort();
const hash = createHash('sha256');
for (const file of files) {
    hash.update(file).update(readFileSync(join(site, file)));
}
const worker = readFileSync(join(here, 'service-worker.js'), 'utf8')
                   .replace('@VERSION@', hash.digest('hex').slice(0, 16))
                   .replace('@FILES@', JSON.stringify(files));
writeFileSync(join(site, 'service-worker.js'), worker);
