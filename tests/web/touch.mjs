// How the browser tests touch the game, and what they see of it: a finger on the glass, and the colours that
// tell prey and upgrade cards apart in a screenshot.

/// One finger on the glass, through the DevTools protocol, as a phone's touch screen sends it.
export class Finger {
    constructor(session) {
        this.session = session;
        this.at = null;
    }
    async send(type, points) {
        await this.session.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    }
    async down(x, y) {
        this.at = [x, y];
        await this.send('touchStart', [{x, y, id: 1}]);
    }
    async move(x, y) {
        this.at = [x, y];
        await this.send('touchMove', [{x, y, id: 1}]);
    }
    async up() {
        if (this.at) {
            this.at = null;
            await this.send('touchEnd', []);
        }
    }
    async tap(x, y) {
        await this.down(x, y);
        await Sleep(80);
        await this.up();
    }
}

export function Sleep(milliseconds) {
    return new Promise((done) => setTimeout(done, milliseconds));
}

/// Where the player is drawn: the middle of the orange blob nearest to the middle of the screen, which the
/// camera keeps it near, a little behind the way it swims; the middle itself if no such blob shows.
export function FindPlayer(picture) {
    const middle = [picture.width / 2, picture.height / 2];
    const orange = (r, g, b) => r > 225 && g >= 95 && g < 165 && b < 100 && r - b > 130;
    return NearestBlob(picture, orange, {from: middle, samples: 40, height: 10})?.at ?? middle;
}

/// What to swim for, seen from the player: the nearest sprat in sight, else the way that the game's golden
/// arrow round the player points, past the golden tips of its own fins. A sprat is the one pink that leans so
/// far to blue: the corals are warmer, or paler and more violet. A sight of prey has a distance; the arrow's has
/// none.
export function SeePrey(picture, from = FindPlayer(picture)) {
    const sprat = (r, g, b) => r > 225 && g < 150 && b >= 168 && b - g >= 56;
    const arrow = (r, g, b) => r > 225 && g >= 186 && g < 225 && b < 90;
    const prey = Nearest(picture, sprat, {from});
    if (prey) {
        return prey;
    }
    // Its head is a small triangle; the tips of a gate's bars, and the lock on a closed one, are in a row or
    // lower, and of the same gold.
    const pointed = NearestBlob(picture, arrow, {from, radii: [40, 150], samples: 30, height: 16, width: 32});
    return pointed && {angle: pointed.angle};
}

/// The nearest large red fish, the tutorial's second kind, as `SeePrey` sees prey. Only a red blob as tall as a
/// fish counts: corals and starfish hold a few such samples too, and the label over the boss's gate a thin
/// strip of them along its lower edge.
export function SeeRedFish(picture, from = FindPlayer(picture)) {
    const red = (r, g, b) => r > 120 && g < 62 && b >= 45 && b < 86 && r - b > 50;
    return NearestBlob(picture, red, {from, samples: 60, height: 16});
}

/// Whether a sample lies where the game's world shows: out of the interface's bars, and of the button beside
/// the level's bar, which shows the newest fish's picture.
function InWorld(picture, x, y) {
    return y >= picture.height * 0.12 && y < picture.height * 0.9 &&
           (y >= picture.height * 0.3 || x >= picture.width * 0.22);
}

/// What lies at `at`, as seen `from`: its angle on the screen, its distance in CSS pixels, and where it is.
function Sight(from, at) {
    const [dx, dy] = [at[0] - from[0], at[1] - from[1]];
    return {angle: Math.atan2(dy, dx), distance: Math.hypot(dx, dy), at};
}

/// The nearest cluster of samples of a colour in the world, as seen `from`, between the radii. A cluster is a
/// cell of 16 pixels that holds at least `dense` samples.
function Nearest(picture, isColour, {from, radii: [nearest, farthest] = [0, Infinity], dense = 4}) {
    const cell = 16;
    const cells = new Map();
    for (let y = 0; y < picture.height; y += 2) {
        for (let x = 0; x < picture.width; x += 2) {
            const distance = Math.hypot(x - from[0], y - from[1]);
            const counts = distance >= nearest && distance < farthest && InWorld(picture, x, y);
            if (counts && isColour(...picture.at(x, y))) {
                const key = `${Math.floor(x / cell)},${Math.floor(y / cell)}`;
                const [sx, sy, count] = cells.get(key) ?? [0, 0, 0];
                cells.set(key, [sx + x, sy + y, count + 1]);
            }
        }
    }
    let best = null;
    for (const [sx, sy, count] of cells.values()) {
        const sight = Sight(from, [sx / count, sy / count]);
        if (count >= dense && (!best || sight.distance < best.distance)) {
            best = sight;
        }
    }
    return best;
}

/// The nearest blob of a colour in the world, as seen `from` between the radii: samples 2 pixels apart that
/// touch, at least `samples` of them, over at least `height` pixels from top to bottom and at most `width`
/// from side to side.
function NearestBlob(picture, isColour, {from, radii: [nearest, farthest] = [0, Infinity], samples, height,
                                         width = Infinity}) {
    const step = 2;
    const [columns, rows] = [Math.floor(picture.width / step), Math.floor(picture.height / step)];
    const coloured = new Uint8Array(columns * rows);
    for (let row = 0; row < rows; ++row) {
        for (let column = 0; column < columns; ++column) {
            const [x, y] = [column * step, row * step];
            coloured[row * columns + column] = InWorld(picture, x, y) && isColour(...picture.at(x, y)) ? 1 : 0;
        }
    }
    let best = null;
    for (let first = 0; first < coloured.length; ++first) {
        if (coloured[first] !== 1) {
            continue;
        }
        // One blob, filled from its first sample; a gap of one sample does not part it.
        coloured[first] = 2;
        const open = [first];
        let [count, sx, sy, highest, lowest, left, right] = [0, 0, 0, Infinity, -Infinity, Infinity, -Infinity];
        while (open.length) {
            const at = open.pop();
            const [column, row] = [at % columns, Math.floor(at / columns)];
            ++count;
            sx += column;
            sy += row;
            highest = Math.min(highest, row);
            lowest = Math.max(lowest, row);
            left = Math.min(left, column);
            right = Math.max(right, column);
            for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1], [2, 0], [-2, 0], [0, 2], [0, -2]]) {
                const [x, y] = [column + dx, row + dy];
                if (x >= 0 && x < columns && y >= 0 && y < rows && coloured[y * columns + x] === 1) {
                    coloured[y * columns + x] = 2;
                    open.push(y * columns + x);
                }
            }
        }
        if (count < samples || (lowest - highest + 1) * step < height || (right - left + 1) * step > width) {
            continue;
        }
        const sight = Sight(from, [sx / count * step, sy / count * step]);
        if (sight.distance >= nearest && sight.distance < farthest && (!best || sight.distance < best.distance)) {
            best = sight;
        }
    }
    return best;
}

/// Turns sights into the way to swim, as a player does who finds the way blocked. Prey that comes no nearer for
/// a few seconds lies behind a rock or a pillar: it swims round for a moment, to one side and then, the next
/// time, to the other. An arrow followed for long without prey in sight is left for a moment the same way. With
/// nothing in sight it swims on, and turns now and then. Times are in ms, from the caller's clock.
export class Steering {
    constructor(angle = -Math.PI / 2) {
        this.angle = angle;
        this.side = 1;
        this.round = null;  // {angle, until}, while it swims round
        this.trail = [];    // [time, distance] of the prey in sight, lately
        this.since = null;  // when the kind of sight last changed
        this.kind = null;
        this.counts = {prey: 0, arrow: 0, nothing: 0, rounds: 0};
    }

    way(sight, now) {
        const kind = !sight ? 'nothing' : sight.distance === undefined ? 'arrow' : 'prey';
        ++this.counts[kind];
        if (kind !== this.kind) {
            this.kind = kind;
            this.since = now;
            this.trail = [];
        }
        if (this.round && now < this.round.until) {
            return this.round.angle;
        }
        this.round = null;
        if (kind === 'nothing') {
            // On, turning by a sixth of a circle or so every second and a half.
            if (now - this.since > 1500) {
                this.since = now;
                this.angle += 1;
            }
            return this.angle;
        }
        this.angle = sight.angle;
        let blocked = kind === 'arrow' && now - this.since > 5000;
        if (kind === 'prey') {
            this.trail.push([now, sight.distance]);
            while (this.trail.length > 1 && now - this.trail[1][0] >= 3000) {
                this.trail.shift();
            }
            const [then, distance] = this.trail[0];
            blocked = now - then >= 3000 && sight.distance > distance * 0.9;
        }
        if (blocked) {
            this.side = -this.side;
            this.round = {angle: sight.angle + this.side * 1.4, until: now + 1200};
            this.since = now + 1200;
            this.trail = [];
            ++this.counts.rounds;
            return this.round.angle;
        }
        return this.angle;
    }

    /// What it saw, for a report of a hunt that failed.
    toString() {
        const {prey, arrow, nothing, rounds} = this.counts;
        return `prey in sight ${prey} times, the arrow ${arrow}, nothing ${nothing}; swam round ${rounds} times`;
    }
}

/// Whether the cards of an offer of upgrades fill the middle of the screen. They come in green, and once they
/// have spun, in the tone of the rarity drawn for the offer: green, blue or purple. The water is bluer than
/// the green, and greener than the blue; the violet rocks are darker than the purple.
export function ShowsCards(picture) {
    const fine = (r, g, b) => g > 170 && r < 190 && b < 100;
    const rare = (r, g, b) => b >= 224 && r < 100 && b - g >= 40;
    const epic = (r, g, b) => b >= 224 && r >= 150 && g <= r - 30;
    let card = 0;
    let samples = 0;
    for (let y = Math.floor(picture.height * 0.4); y < picture.height * 0.6; y += 3) {
        for (let x = 0; x < picture.width; x += 3) {
            const colour = picture.at(x, y);
            card += fine(...colour) || rare(...colour) || epic(...colour) ? 1 : 0;
            ++samples;
        }
    }
    return card / samples > 0.1;
}
