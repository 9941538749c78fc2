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

/// The nearest cluster of samples of a colour, in CSS pixels, as seen from the player at the middle of the
/// screen, where the camera follows it; between the radii, and out of the interface's bars and buttons.
function Nearest(picture, isColour, [nearest, farthest]) {
    const cell = 16;
    const cells = new Map();
    const player = [picture.width / 2, picture.height / 2];
    for (let y = Math.floor(picture.height * 0.12); y < picture.height * 0.9; y += 2) {
        // The button beside the level's bar shows the newest fish's picture.
        for (let x = y < picture.height * 0.3 ? Math.floor(picture.width * 0.22) : 0; x < picture.width; x += 2) {
            const distance = Math.hypot(x - player[0], y - player[1]);
            if (distance >= nearest && distance < farthest && isColour(...picture.at(x, y))) {
                const key = `${Math.floor(x / cell)},${Math.floor(y / cell)}`;
                const [sx, sy, count] = cells.get(key) ?? [0, 0, 0];
                cells.set(key, [sx + x, sy + y, count + 1]);
            }
        }
    }
    let best = null;
    for (const [sx, sy, count] of cells.values()) {
        const at = [sx / count, sy / count];
        const distance = Math.hypot(at[0] - player[0], at[1] - player[1]);
        if (count >= 4 && (!best || distance < best.distance)) {
            best = {at, distance};
        }
    }
    return best && Math.atan2(best.at[1] - player[1], best.at[0] - player[0]);
}

/// Which way to swim, as an angle on the screen: to the nearest sprat in sight, else the way that the game's
/// golden arrow round the player points, past the golden tips of its own fins. A sprat is the one pink that leans so far to blue: the corals are
/// warmer, or paler and more violet.
export function WayToPrey(picture) {
    const sprat = (r, g, b) => r > 225 && g < 150 && b >= 168 && b - g >= 56;
    const arrow = (r, g, b) => r > 225 && g >= 186 && g < 220 && b < 72;
    return Nearest(picture, sprat, [0, Infinity]) ?? Nearest(picture, arrow, [60, 150]);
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
