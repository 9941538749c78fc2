// Usage: node play.mjs SITE [SHOTS]
//
// Plays Minnow in headless Chromium as a person would on a phone, by touches alone: the tutorial to its first
// kill and its first upgrade. Along the way it checks that the picture moves, that it fills the screen when the
// phone is turned, that the progress outlasts a reload, and that the console holds no error. It reads the
// game's log and its pictures to decide what to touch. SHOTS, if given, receives the screenshots.

import {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {FramesDrawn, LaunchChromium, Serve, StoreSaves, StoredSaves, WaitFor, phone} from './page.mjs';
import {ChangedShare, ReadPng} from './picture.mjs';
import {Finger, SeePrey, ShowsCards, Sleep, Steering} from './touch.mjs';

const [siteFolder, shots] = process.argv.slice(2);
if (!siteFolder) {
    console.error('Usage: node play.mjs SITE [SHOTS]');
    process.exit(2);
}
if (shots) {
    mkdirSync(shots, {recursive: true});
}

/// For an init script: while `framesHeld`, the browser draws nothing, as for a hidden page.
function HoldFrames() {
    const request = window.requestAnimationFrame.bind(window);
    const held = [];
    window.framesHeld = false;
    window.requestAnimationFrame = (draw) => request((time) => window.framesHeld ? held.push(draw) : draw(time));
    window.releaseFrames = () => {
        window.framesHeld = false;
        held.splice(0).forEach((draw) => request(draw));
    };
}

/// Makes the page as good as hidden, or shown, as a phone's browser does when another app comes to the front:
/// no frame follows the event, once the page has been built with `HoldFrames`.
function SetHidden(page, hidden) {
    return page.evaluate((hidden) => {
        window.framesHeld = hidden;
        Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
        Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
        if (!hidden) {
            window.releaseFrames?.();
        }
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

async function OpenGame(context, into = log, url = site.url) {
    const page = await context.newPage();
    page.on('console', (message) => into.push({type: message.type(), text: message.text()}));
    page.on('pageerror', (error) => into.push({type: 'error', text: String(error)}));
    // The time request is off until the host is set, so the page asks nothing of anyone else.
    page.on('request', (request) => {
        if (!request.url().startsWith(url)) {
            into.push({type: 'error', text: `a request left the site: ${request.url()}`});
        }
    });
    await page.goto(url);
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

/// Steers towards the nearest prey in sight, round what blocks the way, and on while there is none, until
/// `done`. The finger is lifted and put down again now and then, where a popup about a new fish has its button.
async function Hunt(page, finger, what, seconds, done) {
    const origin = [phone.viewport.width / 2, phone.viewport.height * 0.75];
    const reach = 70;  // CSS pixels from where the finger went down: the stick at full tilt
    const steering = new Steering(-Math.PI / 2);  // up the screen, where the first fish waits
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
            const angle = steering.way(SeePrey(await Shot(page, 'hunt')), Date.now());
            await finger.move(origin[0] + reach * Math.cos(angle), origin[1] + reach * Math.sin(angle));
            return false;
        }, 250);
    } catch (error) {
        error.message += `: ${steering}`;
        throw error;
    } finally {
        await finger.up();
    }
}

try {
    const context = await browser.newContext(phone);
    await context.addInitScript(CountAsksToLast);
    await context.addInitScript(HoldFrames);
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
        await WaitFor('the offline copy', 60, () => page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            return (await caches.keys()).length > 0 && navigator.serviceWorker.controller !== null;
        }));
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

    await Step('the browser is asked to keep the saves once the first talent is drawn', async () => {
        const other = await browser.newContext(phone);
        await other.addInitScript(CountAsksToLast);
        const blank = await other.newPage();
        await blank.goto(site.url + 'manifest.webmanifest');
        // The tutorial is over, which counts for nothing yet, and the coins pay for a draw.
        await StoreSaves(blank, {'Saves/Game/Default.save': {LevelTutorial_Completed: true},
                                 'Saves/CrossLevel/Currencies.save': {SoftCurrencyAmount: 1000}});
        await blank.close();
        const page = await OpenGame(other);
        const finger = new Finger(await other.newCDPSession(page));
        await Sleep(3000);
        if (await page.evaluate(() => window.lastingAsked) !== 0) {
            throw new Error('the browser was asked before anything was won');
        }
        // The talents' tab at the bottom left, then the button that draws one.
        await WaitFor('a talent to be drawn', 40, async () => {
            await finger.tap(68, 805);
            await Sleep(1500);
            await finger.tap(195, 640);
            await Sleep(1500);
            return /"Draws_Count": [1-9]/.test((await StoredSaves(page))['Saves/Game/Default.save'] ?? '');
        });
        await WaitFor('the browser to be asked', 5, () => page.evaluate(() => window.lastingAsked === 1));
        await other.close();
    });

    await Step('while the browser cannot store, the game plays on, says so, and catches up', async () => {
        const other = await browser.newContext(phone);
        await other.addInitScript(HoldFrames);
        // As on a full disk: every transaction that writes is aborted.
        await other.addInitScript(() => {
            window.storageFull = true;
            window.writesRefused = 0;
            const put = IDBObjectStore.prototype.put;
            const refused = new WeakSet();
            IDBObjectStore.prototype.put = function(...values) {
                const request = put.apply(this, values);
                if (window.storageFull && !refused.has(this.transaction)) {
                    refused.add(this.transaction);
                    ++window.writesRefused;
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
        // Tried again after 1 s, 2 s, 4 s..., or with a store 2 s after the last try: not at every frame.
        const refused = await page.evaluate(() => {
            window.storageFull = false;
            return window.writesRefused;
        });
        if (refused > 10) {
            throw new Error(`the saves were tried ${refused} times in a few seconds`);
        }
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
        console.log(`     tried ${refused} times while full, caught up ${caughtUp.toFixed(1)} s after the storage came back`);
        await other.close();
    });

    await Step('a game that fails stops: no frame, no save', async () => {
        const other = await browser.newContext(phone);
        await other.addInitScript(HoldFrames);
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

    await Step('a new version is fetched in the background, and takes over at the next start', async () => {
        const copy = mkdtempSync(join(tmpdir(), 'minnow-site-'));
        cpSync(siteFolder, copy, {recursive: true});
        const served = await Serve(copy);
        const other = await browser.newContext(phone);
        const said = [];
        const isNext = (page) => page.content().then((text) => text.includes('the next version'), () => false);
        const copies = (page) => page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('minnow-')));
        try {
            const first = await OpenGame(other, said, served.url);
            await first.evaluate(() => navigator.serviceWorker.ready);
            await first.reload();
            await WaitFor('the offline copy to serve', 60, () => first.evaluate(() => navigator.serviceWorker.controller !== null));
            await WaitFor('the first frame from the offline copy', 90, () => FramesDrawn(first));

            const worker = join(copy, 'service-worker.js');
            writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const version = '([^']*)'/, "const version = '$1-next'"));
            const index = join(copy, 'index.html');
            writeFileSync(index, readFileSync(index, 'utf8').replace('</body>', '<!-- the next version -->\n</body>'));
            await first.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
            await WaitFor('the new version to be fetched, and to wait', 60, async () => (await copies(first)).length === 2 &&
                first.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));

            // While a page plays the old version, another that starts gets the old one too, whole.
            const second = await OpenGame(other, said, served.url);
            if (await isNext(second) || (await copies(second)).length !== 2) {
                throw new Error('the new version took over while a page played the old one');
            }
            await first.bringToFront();
            const frames = await FramesDrawn(first);
            await Sleep(1000);
            if ((await FramesDrawn(first)) < frames + 5) {
                throw new Error('the page that played the old version stopped');
            }
            await second.close();
            await first.close();

            const third = await other.newPage();
            await third.goto(served.url);
            await WaitFor('the new version at the next start', 30, () => isNext(third));
            await WaitFor('the first frame of the new version', 90, () => FramesDrawn(third).catch(() => 0));
            await WaitFor('the old copy to go', 20, async () => (await copies(third)).length === 1);
            const errors = said.filter((line) => line.type === 'error');
            if (errors.length) {
                throw new Error(`the game said ${errors[0].text}`);
            }
        } finally {
            await other.close();
            served.close();
            rmSync(copy, {recursive: true, force: true});
        }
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
