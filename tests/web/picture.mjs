// Screenshots as pixels: PNG files of 8-bit RGB or RGBA, as Chromium writes them.

import {inflateSync} from 'node:zlib';

/// {width, height, at(x, y) -> [r, g, b]} of a PNG file.
export function ReadPng(file) {
    let at = 8;
    let width = 0;
    let height = 0;
    let channels = 0;
    const compressed = [];
    while (at < file.length) {
        const length = file.readUInt32BE(at);
        const type = file.toString('ascii', at + 4, at + 8);
        const data = file.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            if (data[8] !== 8 || data[12] !== 0 || ![2, 6].includes(data[9])) {
                throw new Error('Only 8-bit RGB and RGBA screenshots without interlacing are read');
            }
            channels = data[9] === 6 ? 4 : 3;
        } else if (type === 'IDAT') {
            compressed.push(data);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(compressed));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let row = 0; row < height; ++row) {
        const filter = raw[row * (stride + 1)];
        const line = raw.subarray(row * (stride + 1) + 1, (row + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? pixels[row * stride + i - channels] : 0;
            const up = row > 0 ? pixels[(row - 1) * stride + i] : 0;
            const upLeft = row > 0 && i >= channels ? pixels[(row - 1) * stride + i - channels] : 0;
            let predicted = 0;
            if (filter === 1) {
                predicted = left;
            } else if (filter === 2) {
                predicted = up;
            } else if (filter === 3) {
                predicted = (left + up) >> 1;
            } else if (filter === 4) {
                const p = left + up - upLeft;
                const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
            }
            pixels[row * stride + i] = (line[i] + predicted) & 0xFF;
        }
    }
    return {
        width,
        height,
        at: (x, y) => {
            const start = y * stride + x * channels;
            return [pixels[start], pixels[start + 1], pixels[start + 2]];
        },
    };
}

/// The share of pixels, on a grid of samples, whose colour differs by more than a little between two
/// pictures of one size.
export function ChangedShare(before, after) {
    let changed = 0;
    let samples = 0;
    for (let y = 2; y < before.height; y += 7) {
        for (let x = 2; x < before.width; x += 7) {
            const [a, b] = [before.at(x, y), after.at(x, y)];
            changed += Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) > 24 ? 1 : 0;
            ++samples;
        }
    }
    return changed / samples;
}
