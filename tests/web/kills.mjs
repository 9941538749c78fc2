// Usage: node kills.mjs SITE KILLS [SEED]
//
// The kill trial: Chromium with a profile of its own plays Minnow by touch, and is killed, all of its processes
// at once, at moments that the seed draws; each time it starts again on the same profile. Half of the KILLS
// fall in the tutorial, played from the first start, and half in the menu of a player who has won it, as
// talents are drawn and paid for. In the long form (20 kills or more) the tutorial is won by touch, its last
// life playing on to the win, and the talents are then drawn on the same profile with the coins that it paid.
// Every start must find each stored save file whole, start the game with no error, and find at least the
// progress (coins, stars, tutorial, wins, draws) that was in storage a second before the kill, with coins spent
// only on a draw that was kept, and every checkpoint that the game had reported two seconds before it: each is
// stored as it is reported.

import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {chromium} from 'playwright-core';

import {Chromium, FramesDrawn, Serve, StoreSaves, StoredSaves, WaitFor, phone} from './page.mjs';
import {ReadPng} from './picture.mjs';
import {FindPlayer, Finger, SeePrey, SeeRedFish, ShowsCards, Sleep, Steering} from './touch.mjs';

const [siteFolder, killsText, seedText = '1'] = process.argv.slice(2);
const kills = Number(killsText);
if (!siteFolder || !(kills > 0)) {
    console.error('Usage: node kills.mjs SITE KILLS [SEED]');
    process.exit(2);
}
const kSettled = 2000;  // ms from a checkpoint to when it must be in storage
const winning = kills >= 20;
const kContinue = [195, 612];  // the button under the tutorial's Victory

/// Numbers in [0, 1) that depend on the seed alone.
function Dice(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = Math.imul(state ^ (state >>> 15), state | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

/// Chromium in a process group of its own, on `profile`, driven over the DevTools protocol.
async function StartChromium(profile) {
    const {executablePath, args} = Chromium();
    const child = spawn(executablePath, [...args, `--user-data-dir=${profile}`, '--remote-debugging-port=0',
                                         '--no-first-run', '--no-default-browser-check', 'about:blank'],
                        {detached: true, stdio: ['ignore', 'ignore', 'pipe']});
    const ended = new Promise((done) => child.on('exit', done));
    const endpoint = await new Promise((done, fail) => {
        let said = '';
        child.stderr.on('data', (chunk) => {
            said = (said + chunk).slice(-4000);
            const found = /DevTools listening on (ws:\/\/\S+)/.exec(said);
            if (found) {
                done(found[1]);
            }
        });
        child.on('exit', () => fail(new Error(`Chromium ended before it listened: ${said}`)));
    });
    const browser = await chromium.connectOverCDP(endpoint);
    const context = browser.contexts()[0];
    const page = context.pages()[0] ?? await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setDeviceMetricsOverride', {...phone.viewport, deviceScaleFactor: 1, mobile: true});
    await session.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    return {browser, page, finger: new Finger(session), kill: async () => {
        process.kill(-child.pid, 'SIGKILL');
        await ended;
    }};
}

/// What a player would miss, as the stored saves hold it.
function Progress(stored) {
    const values = (name) => {
        try {
            return JSON.parse(stored[name] ?? '{}');
        } catch {
            return {};
        }
    };
    const game = values('Saves/Game/Default.save');
    const wins = ['CompleteLevels', 'CompleteLevels_Loop'].reduce((sum, key) =>
        sum + (game[key] ?? []).reduce((count, level) => count + level.completedCount + level.loopCount, 0), 0);
    const sum = (object) => Object.values(object).reduce((total, value) => total + (Number(value) || 0), 0);
    return {
        coins: sum(values('Saves/CrossLevel/Currencies.save')),
        stars: sum(values('Saves/Game/Talents.save')),
        tutorial: game.LevelTutorial_Completed ? 1 : 0,
        wins,
        draws: game.Draws_Count ?? 0,
        checkpoints: values('Saves/App/Analytics.save').Checkpoint ?? [],
    };
}

/// What is wrong with the saves that a start found.
function Faults(stored, before, reported) {
    const faults = [];
    for (const [name, text] of Object.entries(stored)) {
        if (/\.damaged-/.test(name)) {
            faults.push(`${name} was set aside as damaged`);
        } else if (/\.save(\.backup)?$/.test(name)) {
            try {
                if (typeof JSON.parse(text) !== 'object') {
                    throw new Error('no object');
                }
            } catch (error) {
                faults.push(`${name} does not read whole: ${error.message}`);
            }
        }
    }
    const found = Progress(stored);
    for (const key of ['coins', 'stars', 'tutorial', 'wins', 'draws']) {
        // Coins go down only as a draw is paid, which makes a star.
        const paid = key === 'coins' && found.draws > before.draws && found.stars > before.stars;
        if (found[key] < before[key] && !paid) {
            faults.push(`${key} went from ${before[key]} to ${found[key]}`);
        }
    }
    for (const checkpoint of reported) {
        if (!found.checkpoints.includes(checkpoint)) {
            faults.push(`the checkpoint ${checkpoint} was lost`);
        }
    }
    return faults;
}

/// Seeds the profile's store with a player who has won the tutorial and saved up coins, so that the game
/// starts in the menu, where talents are drawn.
async function SeedWinner(page) {
    await page.goto(site.url + 'manifest.webmanifest');
    const tutorial = {levelId: 'tutorial', loop: false, loopCount: 0, completedCount: 1, completed: true};
    await StoreSaves(page, {
        'Saves/Game/Default.save': {LevelTutorial_Completed: true, CompleteLevels: [tutorial]},
        'Saves/CrossLevel/Currencies.save': {SoftCurrencyAmount: 20000},
    });
}

/// In the menu: opens the talents, draws one, and closes its card, again and again until `stop` is set.
async function Draw(page, finger, logged, stop, said) {
    while (!stop.now) {
        for (const [x, y, wait] of [[68, 805, 1500], [195, 640, 2000], [195, 422, 1500]]) {
            await finger.tap(x, y);
            await Sleep(wait);
        }
    }
}

/// Whether the green Continue button of the tutorial's Victory shows.
function ShowsContinue(picture) {
    let green = 0;
    for (let x = 120; x < 270; x += 5) {
        const [r, g, b] = picture.at(x, kContinue[1]);
        green += g > 170 && r < 190 && b < 100 ? 1 : 0;
    }
    return green >= 20;
}

/// Plays as the browser test does, until `stop` is set: taps through the greeting, then steers after prey,
/// round what blocks the way, and takes the middle card of each offer. Now and then the finger is lifted and
/// put down again, where a popup about a new fish has its button, after a tap on whatever callout shows. In
/// the long form it plays on to the win: it taps through the boss's callout too, chases the red fish once the
/// group is eaten, follows the arrow to the boss, and taps Continue.
async function Hunt(page, finger, logged, stop, said) {
    // Each fish that the tutorial shows waits for a tap; the greeting waits for the first.
    const callout = winning ? /^\[Checkpoint\] (\w+TutorialFish|BossTutorial)_Start/
                            : /^\[Checkpoint\] (\w+TutorialFish)_Start/;
    const shown = () => ['FirstTutorialFish', ...said.map((line) => callout.exec(line.text)?.[1]).filter(Boolean)];
    const middle = [phone.viewport.width / 2, phone.viewport.height / 2];
    const origin = [middle[0], phone.viewport.height * 0.75];
    const steering = new Steering(-Math.PI / 2);
    for (let steps = 0; !stop.now; ++steps) {
        if (shown().some((fish) => !logged(new RegExp(`\\[Checkpoint\\] ${fish}_Complete`)))) {
            await finger.up();
            await finger.tap(...middle);
            await Sleep(1200);
            continue;
        }
        const picture = ReadPng(await page.screenshot({scale: 'css'}));
        if (ShowsCards(picture)) {
            await finger.up();
            await finger.tap(middle[0], middle[1] + 20);
            await Sleep(800);
            continue;
        }
        if (winning && ShowsContinue(picture)) {
            await finger.up();
            await finger.tap(...kContinue);
            await Sleep(1500);
            continue;
        }
        if (steps % 20 === 0 || !finger.at) {
            await finger.up();
            // Whatever callout shows again after a restart, unreported.
            await finger.tap(...middle);
            await finger.down(...origin);
        }
        // The red fish comes once the group is eaten, in this life: the stored checkpoints tell of earlier ones.
        const died = (fish) => said.some((line) => line.text.startsWith(`${fish} die`));
        const red = winning && ['Second', 'Third', 'Fourth', 'Fifth'].every(died) && !died('Chomper');
        const player = FindPlayer(picture);
        const sight = (red ? SeeRedFish(picture, player) : null) ?? SeePrey(picture, player);
        const angle = steering.way(sight, Date.now());
        await finger.move(origin[0] + 70 * Math.cos(angle), origin[1] + 70 * Math.sin(angle));
        await Sleep(150);
    }
}

const site = await Serve(siteFolder);
const dice = Dice(Number(seedText));
const started = Date.now();
console.log(`     the kill trial's seed is ${seedText}`);
const faults = [];
let killed = 0;
let reportedInAll = 0;
const trials = [];

/// A profile, with what its store held a second before its last kill, and the checkpoints reported by then.
function Trial() {
    return {profile: mkdtempSync(join(tmpdir(), 'minnow-kills-')), before: Progress({}), reported: []};
}

/// Kills the browser `kills` times as it plays in the way of `play`, on the profile of `trial`; then, if `until`
/// is given, the last life plays on until it holds, and the browser is killed once more when its saves have settled.
async function Campaign(name, kills, play, {trial, seed, until}) {
    let {profile, before, reported} = trial;
    try {
        for (let life = 0; ; ++life) {
            const browser = await StartChromium(profile);
            if (life === 0 && seed) {
                await seed(browser.page);
            }
            const said = [];
            browser.page.on('console', (message) => said.push({type: message.type(), text: message.text(), at: Date.now()}));
            browser.page.on('pageerror', (error) => said.push({type: 'error', text: String(error), at: Date.now()}));
            await browser.page.goto(site.url);
            await WaitFor('the first frame', 90, () => FramesDrawn(browser.page));
            const stored = await StoredSaves(browser.page);
            const found = Faults(stored, before, reported);
            // The game reports each checkpoint once in all, so the play goes by what is stored too: a later life
            // sees the tutorial's callouts again, unreported.
            const earlier = Progress(stored).checkpoints.map((checkpoint) => `[Checkpoint] ${checkpoint}`);
            const logged = (pattern) => said.some((line) => pattern.test(line.text)) ||
                earlier.some((line) => pattern.test(line));
            faults.push(...found.map((fault) => `${name}, after kill ${life}: ${fault}`));
            if (life === kills || found.length) {
                if (until && !found.length) {
                    const stop = {now: false};
                    const playing = play(browser.page, browser.finger, logged, stop, said).catch(() => {});
                    try {
                        await WaitFor(until.what, until.seconds, () => until.holds(browser.page, logged), 1000);
                        await Sleep(kSettled);
                        before = Progress(await StoredSaves(browser.page));
                    } finally {
                        stop.now = true;
                        await browser.kill();
                        await playing;
                    }
                    const errors = said.filter((line) => line.type === 'error');
                    if (errors.length) {
                        faults.push(`${name}, its last life: the game said ${errors[0].text}`);
                    }
                    reported = [...new Set([...reported, ...said
                        .map((line) => /^\[Checkpoint\] (\S+)/.exec(line.text)?.[1]).filter(Boolean)])];
                    console.log(`     ${name}: ${until.what}, ${((Date.now() - started) / 1000).toFixed(0)} s into ` +
                                `the trial, with stored ${JSON.stringify(before)}`);
                    break;
                }
                await browser.kill();
                break;
            }
            // The life ends at a moment that the dice draw: mostly soon, now and then after a long play.
            const seconds = 2 + dice() * (dice() < 0.3 ? 90 : 20);
            const stop = {now: false};
            const playing = play(browser.page, browser.finger, logged, stop, said).catch(() => {});
            await Sleep((seconds - 1) * 1000);
            before = Progress(await StoredSaves(browser.page));
            const reportedBy = Date.now() + 1000 - kSettled;
            await Sleep(1000);
            stop.now = true;
            await browser.kill();
            await playing;
            ++killed;
            const errors = said.filter((line) => line.type === 'error');
            if (errors.length) {
                faults.push(`${name}, life ${life + 1}: the game said ${errors[0].text}`);
                break;
            }
            reported = [...new Set([...reported, ...said.filter((line) => line.at < reportedBy)
                .map((line) => /^\[Checkpoint\] (\S+)/.exec(line.text)?.[1]).filter(Boolean)])];
            console.log(`     ${name}: kill ${life + 1} after ${seconds.toFixed(1)} s, with stored ` +
                        JSON.stringify({...before, checkpoints: before.checkpoints.length}));
        }
    } finally {
        Object.assign(trial, {before, reported});
    }
}

try {
    // The tutorial, played from the first start; then talents drawn in the menu, the coins paid for each.
    // The long form wins it by touch first, and draws with the coins that the win paid, on the same profile.
    const hunting = Math.ceil(kills / 2);
    const won = {
        what: 'the tutorial won by touch, and its Continue tapped',
        seconds: 600,
        holds: async (page, logged) => Progress(await StoredSaves(page)).tutorial === 1 &&
            logged(/\[Checkpoint\] MenuTutorial_Start/),
    };
    const tutorial = Trial();
    trials.push(tutorial);
    await Campaign('the tutorial', hunting, Hunt, {trial: tutorial, until: winning ? won : null});
    if (!faults.length) {
        const talents = winning ? tutorial : Trial();
        trials.push(talents);
        await Campaign('the talents', kills - hunting, Draw, {trial: talents, seed: winning ? null : SeedWinner});
    }
} finally {
    site.close();
    for (const trial of new Set(trials)) {
        reportedInAll += trial.reported.length;
        rmSync(trial.profile, {recursive: true, force: true});
    }
}
const minutes = ((Date.now() - started) / 60000).toFixed(1);
for (const fault of faults) {
    console.log(`FAIL ${fault}`);
}
console.log(faults.length ? `The kill trial failed in ${minutes} min`
                          : `${killed} kills in ${minutes} min kept every save whole, and ${reportedInAll} checkpoints`);
process.exit(faults.length ? 1 : 0);
