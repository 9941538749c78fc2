// Usage: node play.mjs SITE [SHOTS]
//
// Plays Minnow in headless Chromium as a person would on a phone, by touches alone: the tutorial to its first
// kill and its first upgrade. Along the way it checks that the picture moves, that it fills the screen when the
// phone is turned, that the progress outlasts a reload, and that the console holds no error. It reads the
// game's log and its pictures to decide what to touch. SHOTS, if given, receives the screenshots.

import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {FramesDrawn, LaunchChromium, Serve, StoredSaves, WaitFor, phone} from './page.mjs';
import {ChangedShare, ReadPng} from './picture.mjs';

const [siteFolder, shots] = process.argv.slice(2);
if (!siteFolder) {
    console.error('Usage: node play.mjs SITE [SHOTS]');
    process.exit(2);
}
if (shots) {
    mkdirSync(shots, {recursive: true});
}

/// One finger on the glass, through the DevTools protocol, as a phone's touch screen sends it.
class Finger {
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

function Sleep(milliseconds) {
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
function WayToPrey(picture) {
    const sprat = (r, g, b) => r > 225 && g < 150 && b >= 168 && b - g >= 56;
    const arrow = (r, g, b) => r > 225 && g >= 186 && g < 220 && b < 72;
    return Nearest(picture, sprat, [0, Infinity]) ?? Nearest(picture, arrow, [60, 150]);
}

/// Whether the cards of an offer of upgrades fill the middle of the screen. They come in green, and once they
/// have spun, in the tone of the rarity drawn for the offer: green, blue or purple. The water is bluer than
/// the green, and greener than the blue; the violet rocks are darker than the purple.
function ShowsCards(picture) {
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

/// Makes the page as good as hidden, or shown, as a phone's browser does when another app comes to the front.
function SetHidden(page, hidden) {
    return page.evaluate((hidden) => {
        Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
        Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

/// The saves in the browser's storage, once they have stayed the same for a while.
async function SettledSaves(page) {
    let last = JSON.stringify(await StoredSaves(page));
    return WaitFor('the stored saves to settle', 20, async () => {
        await Sleep(700);
        const now = JSON.stringify(await StoredSaves(page));
        const settled = now === last;
        last = now;
        return settled && JSON.parse(now);
    }, 0);
}

/// For an init script: the browser says no whenever it is asked to keep the site's storage, and the page
/// counts the asks.
function CountAsksToLast() {
    window.lastingAsked = 0;
    if (navigator.storage) {
        navigator.storage.persist = async () => {
            ++window.lastingAsked;
            return false;
        };
    }
}

const site = await Serve(siteFolder);
const browser = await LaunchChromium();
const failures = [];
const log = [];
let shotNumber = 0;

async function Shot(page, name) {
    const file = await page.screenshot({scale: 'css'});
    if (shots) {
        writeFileSync(join(shots, `${String(++shotNumber).padStart(2, '0')}-${name}.png`), file);
    }
    return ReadPng(file);
}

function Logged(pattern) {
    return log.some((line) => pattern.test(line.text));
}

async function OpenGame(context, into = log) {
    const page = await context.newPage();
    page.on('console', (message) => into.push({type: message.type(), text: message.text()}));
    page.on('pageerror', (error) => into.push({type: 'error', text: String(error)}));
    // The time request is off until the host is set, so the page asks nothing of anyone else.
    page.on('request', (request) => {
        if (!request.url().startsWith(site.url)) {
            into.push({type: 'error', text: `a request left the site: ${request.url()}`});
        }
    });
    await page.goto(site.url);
    await WaitFor('the first frame', 90, () => FramesDrawn(page));
    return page;
}

async function Step(name, work) {
    const started = Date.now();
    try {
        await work();
        console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
        failures.push(`${name}: ${error.message}`);
        console.log(`FAIL ${name}: ${error.message}`);
        // What the game said last, and its seed, tell a failure on another machine from a fault of the test.
        const said = log.filter((line) => !/Bind\]/.test(line.text));
        const seed = said.findLast((line) => /starts with seed/.test(line.text));
        for (const line of [...(seed ? [seed] : []), ...said.slice(-15)]) {
            console.log(`     the game said: ${line.text}`);
        }
        throw error;
    }
}

/// Steers towards the nearest prey in sight, or round in a wide circle while there is none, until `done`.
/// The finger is lifted and put down again now and then, where a popup about a new fish has its button.
async function Hunt(page, finger, what, seconds, done) {
    const origin = [phone.viewport.width / 2, phone.viewport.height * 0.75];
    const reach = 70;  // CSS pixels from where the finger went down: the stick at full tilt
    let angle = -Math.PI / 2;  // up the screen, where the first fish waits
    let steps = 0;
    try {
        await WaitFor(what, seconds, async () => {
            if (done()) {
                return true;
            }
            if (steps++ % 20 === 0) {
                await finger.up();
                await finger.down(...origin);
            }
            angle = WayToPrey(await Shot(page, 'hunt')) ?? angle + 0.5;
            await finger.move(origin[0] + reach * Math.cos(angle), origin[1] + reach * Math.sin(angle));
            return false;
        }, 250);
    } finally {
        await finger.up();
    }
}

try {
    const context = await browser.newContext(phone);
    await context.addInitScript(CountAsksToLast);
    let page = await OpenGame(context);
    const finger = new Finger(await context.newCDPSession(page));
    const middle = [phone.viewport.width / 2, phone.viewport.height / 2];

    await Step('the picture moves', async () => {
        const before = await Shot(page, 'start');
        const frames = await FramesDrawn(page);
        await Sleep(1500);
        const after = await Shot(page, 'start-later');
        const drawn = (await FramesDrawn(page)) - frames;
        if (drawn < 10) {
            throw new Error(`only ${drawn} frames in 1.5 s`);
        }
        if (ChangedShare(before, after) < 0.005) {
            throw new Error('the screen stayed the same for 1.5 s');
        }
    });

    await Step('a tap greets the player and shows the first fish', async () => {
        await WaitFor('the first fish to be shown', 40, async () => {
            await finger.tap(...middle);
            await Sleep(1200);
            return Logged(/\[Checkpoint\] FirstTutorialFish_Start/);
        });
        await WaitFor('the first fish to be let go', 30, async () => {
            await finger.tap(...middle);
            await Sleep(1200);
            return Logged(/\[Checkpoint\] FirstTutorialFish_Complete/);
        });
    });

    await Step('a drag swims to the first fish, and eats it', async () => {
        await Sleep(1000);  // the camera returns to the player
        await Hunt(page, finger, 'the first kill', 120, () => Logged(/^First die/));
        await Shot(page, 'first-kill');
    });

    await Step('the four that follow are eaten, and an upgrade taken', async () => {
        const eaten = () => ['Second', 'Third', 'Fourth', 'Fifth'].every((name) => Logged(new RegExp(`^${name} die`)));
        await Hunt(page, finger, 'four more kills', 240, eaten);
        // The offer comes with the level that they pay for. The middle card lies just below the middle.
        await WaitFor('the offer of upgrades', 30, async () => ShowsCards(await Shot(page, 'offer')), 500);
        await WaitFor('the upgrade to be taken', 60, async () => {
            await finger.tap(middle[0], middle[1] + 20);
            await Sleep(1500);
            return Logged(/\[Checkpoint\] SecondTutorialFish_Start/) && !ShowsCards(await Shot(page, 'upgraded'));
        });
    });

    await Step('turned to landscape, the picture fills the screen', async () => {
        await page.setViewportSize({width: phone.viewport.height, height: phone.viewport.width});
        await Sleep(1500);
        const fit = await page.evaluate(() => {
            const canvas = document.getElementById('canvas');
            const rect = canvas.getBoundingClientRect();
            return {rect: [rect.left, rect.top, rect.width, rect.height], buffer: [canvas.width, canvas.height],
                    page: [innerWidth, innerHeight], ratio: devicePixelRatio};
        });
        const [width, height] = fit.page;
        if (fit.rect.join() !== [0, 0, width, height].join()) {
            throw new Error(`the canvas covers ${fit.rect} of a page of ${width}x${height}`);
        }
        if (fit.buffer.join() !== [width * fit.ratio, height * fit.ratio].join()) {
            throw new Error(`the canvas draws ${fit.buffer.join('x')} pixels for ${width}x${height} at ${fit.ratio}`);
        }
        // No band of one colour at any edge: the game is drawn there.
        const picture = await Shot(page, 'landscape');
        const edges = {
            top: (i) => [i, 0], bottom: (i) => [i, picture.height - 1],
            left: (i) => [0, Math.min(i, picture.height - 1)], right: (i) => [picture.width - 1, Math.min(i, picture.height - 1)],
        };
        for (const [edge, at] of Object.entries(edges)) {
            const colours = new Set();
            for (let i = 0; i < Math.max(picture.width, picture.height); i += 5) {
                colours.add(picture.at(...at(i)).map((channel) => channel >> 4).join());
            }
            if (colours.size < 3) {
                throw new Error(`the ${edge} edge is all one colour`);
            }
        }
        await page.setViewportSize(phone.viewport);
        await Sleep(500);
    });

    await Step('hidden, the game pauses and hands its saves to the browser', async () => {
        // The pause stores what the game has only read so far, which nothing else writes.
        const before = await SettledSaves(page);
        await SetHidden(page, true);
        const paused = await FramesDrawn(page);
        const after = await WaitFor('the pause\'s saves to reach the browser\'s storage', 10, async () => {
            const stored = await StoredSaves(page);
            return JSON.stringify(stored) !== JSON.stringify(before) && stored;
        });
        if (!Object.keys(after).some((name) => name.endsWith('.save'))) {
            throw new Error('the browser holds no save file');
        }
        await Sleep(1500);
        if ((await FramesDrawn(page)) !== paused) {
            throw new Error('frames went on while the page was hidden');
        }
        if (await page.evaluate(() => window.lastingAsked) !== 0) {
            throw new Error('the browser was asked to keep saves that hold no win and no talent');
        }
        await SetHidden(page, false);
        await WaitFor('frames again once shown', 20, async () => (await FramesDrawn(page)) > paused + 5);
    });

    await Step('a reload finds the progress kept', async () => {
        // Each checkpoint is sent once, and the saves remember which were; a game that lost them sends
        // them again.
        const before = log.length;
        await page.reload();
        await WaitFor('the first frame after the reload', 90, () => FramesDrawn(page));
        await Sleep(3000);
        const again = log.slice(before).filter((line) => /\[Checkpoint\] (FirstLaunch|Tutorial_Start)/.test(line.text));
        if (again.length) {
            throw new Error(`the game forgot what it had saved, and said again: ${again.map((line) => line.text)}`);
        }
        await Shot(page, 'reloaded');
    });

    await Step('with no network, the game starts from its offline copy', async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await WaitFor('the offline copy', 60, () => page.evaluate(async () =>
            (await caches.keys()).length > 0 && navigator.serviceWorker.controller !== null));
        await context.setOffline(true);
        await page.reload();
        await WaitFor('the first frame offline', 90, async () => (await FramesDrawn(page)) > 0);
        await context.setOffline(false);
    });
    await context.close();

    await Step('where something is missing, the page says what', async () => {
        const cases = [
            {name: 'no WebGL 2', says: /needs WebGL 2/, retry: false, prepare: (other) => other.addInitScript(() => {
                const getContext = HTMLCanvasElement.prototype.getContext;
                HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
                    return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
                };
            })},
            {name: 'a file that fails to load', says: /could not load .*minnow\.data/, retry: true,
             prepare: (other) => other.route('**/minnow.data', (route) => route.abort())},
        ];
        for (const {name, says, retry, prepare} of cases) {
            const other = await browser.newContext(phone);
            await prepare(other);
            const shown = await other.newPage();
            await shown.goto(site.url);
            const failure = shown.locator('#failure');
            await failure.waitFor({state: 'visible', timeout: 60000});
            const text = await failure.locator('.text').textContent();
            if (!says.test(text) || (await failure.locator('button').isVisible()) !== retry) {
                throw new Error(`with ${name} the page says "${text}", ${retry ? 'without' : 'with'} a way to retry`);
            }
            await other.close();
        }
    });

    await Step('where the browser keeps nothing, the game plays on and says so once', async () => {
        const other = await browser.newContext(phone);
        // As where the user blocks all that sites keep.
        await other.addInitScript(() => {
            IDBFactory.prototype.open = () => {
                throw new DOMException('The user denied permission to access the database.', 'SecurityError');
            };
        });
        const refused = await OpenGame(other);
        await Sleep(2000);
        const notice = refused.locator('#notice');
        if (!/progress will not be kept/.test(await notice.textContent()) || (await FramesDrawn(refused)) < 10) {
            throw new Error('no word of it, or no game');
        }
        await other.close();
    });

    await Step('saves kept by an earlier version are read, and moved to the new store', async () => {
        const other = await browser.newContext(phone);
        await other.addInitScript(CountAsksToLast);
        const blank = await other.newPage();
        await blank.goto(site.url + 'manifest.webmanifest');
        // As the file system's own sync stored a folder: one record a file or folder, by its whole path.
        await blank.evaluate(async () => {
            const database = await new Promise((done, fail) => {
                const request = indexedDB.open('/minnow', 21);
                request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
                request.onsuccess = () => done(request.result);
                request.onerror = () => fail(request.error);
            });
            const transaction = database.transaction('FILE_DATA', 'readwrite');
            const store = transaction.objectStore('FILE_DATA');
            const text = '{"Draws_Count": 1, "Kept_From_Before": 7}\n';
            for (const folder of ['/minnow', '/minnow/Saves', '/minnow/Saves/Game']) {
                store.put({timestamp: new Date(), mode: 0o40777}, folder);
            }
            store.put({timestamp: new Date(), mode: 0o100666, contents: new TextEncoder().encode(text)},
                      '/minnow/Saves/Game/Default.save');
            await new Promise((done) => { transaction.oncomplete = done; });
            database.close();
        });
        await blank.close();
        const page = await OpenGame(other);
        const stored = await WaitFor('the earlier saves in the new store', 20, async () => {
            const saves = await StoredSaves(page);
            return /"Kept_From_Before": 7/.test(saves['Saves/Game/Default.save'] ?? '') && saves;
        });
        await WaitFor('the earlier store to go', 10, () => page.evaluate(async () =>
            !(await indexedDB.databases()).some((database) => database.name === '/minnow')));
        if (!/"Draws_Count": 1/.test(stored['Saves/Game/Default.save'])) {
            throw new Error(`the talent drawn before was lost: ${stored['Saves/Game/Default.save']}`);
        }
        // A talent was drawn, so the browser is asked to keep the saves at the start.
        if (await page.evaluate(() => window.lastingAsked) !== 1) {
            throw new Error('the browser was not asked to keep saves that hold a talent');
        }
        await other.close();
    });

    await Step('while the browser cannot store, the game plays on, says so, and catches up', async () => {
        const other = await browser.newContext(phone);
        // As on a full disk: every transaction that writes is aborted.
        await other.addInitScript(() => {
            window.storageFull = true;
            const put = IDBObjectStore.prototype.put;
            IDBObjectStore.prototype.put = function(...values) {
                const request = put.apply(this, values);
                if (window.storageFull) {
                    this.transaction.abort();
                }
                return request;
            };
        });
        const said = [];
        const page = await OpenGame(other, said);
        const notice = page.locator('#notice');
        await WaitFor('word that the progress is not kept', 20, async () =>
            /not keeping your progress/.test(await notice.textContent()) && await notice.isVisible());
        await new Finger(await other.newCDPSession(page)).tap(phone.viewport.width / 2, phone.viewport.height / 2);
        const frames = await FramesDrawn(page);
        await Sleep(3000);
        if ((await FramesDrawn(page)) < frames + 10) {
            throw new Error('the game stopped');
        }
        if (Object.keys(await StoredSaves(page)).length) {
            throw new Error('a write went through');
        }
        await page.evaluate(() => { window.storageFull = false; });
        const started = Date.now();
        await WaitFor('word that the progress is kept again', 20, async () =>
            /kept again/.test(await notice.textContent()));
        const caughtUp = (Date.now() - started) / 1000;
        await SetHidden(page, true);
        await SettledSaves(page);
        // The checkpoints sent at the first start were kept, so a reload does not send them again.
        const before = said.length;
        await page.reload();
        await WaitFor('the first frame after the reload', 90, () => FramesDrawn(page));
        await Sleep(3000);
        const again = said.slice(before).filter((line) => /\[Checkpoint\] FirstLaunch/.test(line.text));
        const errors = said.filter((line) => line.type === 'error');
        if (again.length || errors.length) {
            throw new Error(`after catching up, the game ${errors.length ? `said ${errors[0].text}` : 'forgot its first start'}`);
        }
        console.log(`     caught up ${caughtUp.toFixed(1)} s after the storage came back`);
        await other.close();
    });

    await Step('a game that fails stops: no frame, no save', async () => {
        const other = await browser.newContext(phone);
        const said = [];
        const page = await OpenGame(other, said);
        await Sleep(2000);
        // A fault thrown through a frame, from the page's own script.
        await page.evaluate(() => {
            window.framesAfterFailure = 0;
            Module.onFrameDrawn = () => {
                Module.onFrameDrawn = () => ++window.framesAfterFailure;
                throw new Error('a planted fault');
            };
        });
        const failure = page.locator('#failure');
        await failure.waitFor({state: 'visible', timeout: 20000});
        const before = await SettledSaves(page);
        await SetHidden(page, true);
        await Sleep(2000);
        const after = await StoredSaves(page);
        if (await page.evaluate(() => window.framesAfterFailure) !== 0) {
            throw new Error('frames went on after the failure');
        }
        if (JSON.stringify(after) !== JSON.stringify(before)) {
            throw new Error('the hidden page stored saves after the failure');
        }
        if (!said.some((line) => line.type === 'error' && /could not go on/.test(line.text))) {
            throw new Error('the failure is not in the log');
        }
        await other.close();
    });

    await Step('when the graphics are lost, the game pauses, keeps its saves and offers a reload', async () => {
        const other = await browser.newContext(phone);
        const said = [];
        const page = await OpenGame(other, said);
        await Sleep(2000);
        const before = await SettledSaves(page);
        await page.evaluate(() => document.getElementById('canvas').getContext('webgl2')
            .getExtension('WEBGL_lose_context').loseContext());
        const failure = page.locator('#failure');
        await failure.waitFor({state: 'visible', timeout: 20000});
        if (!/graphics away.*progress is kept/.test(await failure.locator('.text').textContent())) {
            throw new Error(`the page says "${await failure.locator('.text').textContent()}"`);
        }
        await WaitFor('the pause\'s saves to reach the browser\'s storage', 10, async () =>
            JSON.stringify(await StoredSaves(page)) !== JSON.stringify(before));
        const frames = await FramesDrawn(page);
        await Sleep(1500);
        if ((await FramesDrawn(page)) !== frames) {
            throw new Error('frames went on without the graphics');
        }
        await failure.locator('button').click();
        await WaitFor('the first frame after the reload', 90, () => FramesDrawn(page));
        const errors = said.filter((line) => line.type === 'error');
        if (errors.length) {
            throw new Error(`the game said ${errors[0].text}`);
        }
        await other.close();
    });
} catch {
    // Reported by its step.
} finally {
    await browser.close();
    site.close();
}

const errors = log.filter((line) => line.type === 'error');
for (const line of errors) {
    failures.push(`the console holds an error: ${line.text}`);
    console.log(`FAIL the console holds an error: ${line.text}`);
}
console.log(failures.length ? `${failures.length} failed` : 'Minnow plays in the browser');
process.exit(failures.length ? 1 : 0);
