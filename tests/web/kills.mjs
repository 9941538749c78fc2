// Usage: node kills.mjs SITE KILLS [SEED]
//
// The kill trial: Chromium with a profile of its own plays Minnow by touch, and is killed, all of its processes
// at once, at moments that the seed draws, KILLS times; each time it starts again on the same profile. Every
// start must find each stored save file whole, start the game with no error, and find at least the progress
// (coins, stars, tutorial, wins, draws) that was in storage a second before the kill, and every checkpoint
// that the game had reported two seconds before it: each is stored as it is reported.

import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {chromium} from 'playwright-core';

import {Chromium, FramesDrawn, Serve, StoredSaves, WaitFor, phone} from './page.mjs';
import {ReadPng} from './picture.mjs';
import {Finger, ShowsCards, Sleep, WayToPrey} from './touch.mjs';

const [siteFolder, killsText, seedText = '1'] = process.argv.slice(2);
const kills = Number(killsText);
if (!siteFolder || !(kills > 0)) {
    console.error('Usage: node kills.mjs SITE KILLS [SEED]');
    process.exit(2);
}
const kSettled = 2000;  // ms from a checkpoint to when it must be in storage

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
        if (found[key] < before[key]) {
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

/// Plays as the browser test does, until `stop` is set: taps through the greeting, then steers after prey,
/// and takes the middle card of each offer. Now and then the finger is lifted and put down again, where a
/// popup about a new fish has its button.
async function Play(page, finger, logged, stop) {
    const middle = [phone.viewport.width / 2, phone.viewport.height / 2];
    const origin = [middle[0], phone.viewport.height * 0.75];
    let angle = -Math.PI / 2;
    for (let steps = 0; !stop.now; ++steps) {
        if (!logged(/\[Checkpoint\] FirstTutorialFish_Complete/)) {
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
        if (steps % 20 === 0) {
            await finger.up();
            await finger.down(...origin);
        }
        angle = WayToPrey(picture) ?? angle + 0.5;
        await finger.move(origin[0] + 70 * Math.cos(angle), origin[1] + 70 * Math.sin(angle));
        await Sleep(150);
    }
}

const site = await Serve(siteFolder);
const profile = mkdtempSync(join(tmpdir(), 'minnow-kills-'));
const dice = Dice(Number(seedText));
const started = Date.now();
console.log(`     the kill trial's seed is ${seedText}`);
let before = Progress({});
let reported = [];
let faults = [];
let killed = 0;
try {
    for (let life = 0; killed <= kills && !faults.length; ++life) {
        const browser = await StartChromium(profile);
        const said = [];
        browser.page.on('console', (message) => said.push({type: message.type(), text: message.text(), at: Date.now()}));
        browser.page.on('pageerror', (error) => said.push({type: 'error', text: String(error), at: Date.now()}));
        await browser.page.goto(site.url);
        await WaitFor('the first frame', 90, () => FramesDrawn(browser.page));
        const stored = await StoredSaves(browser.page);
        faults = Faults(stored, before, reported);
        if (killed === kills || faults.length) {
            await browser.kill();
            break;
        }
        // The life ends at a moment that the dice draw: mostly soon, now and then after a long play.
        const seconds = 2 + dice() * (dice() < 0.3 ? 90 : 20);
        const stop = {now: false};
        const logged = (pattern) => said.some((line) => pattern.test(line.text));
        const playing = Play(browser.page, browser.finger, logged, stop).catch(() => {});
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
            faults.push(`the game said ${errors[0].text}`);
        }
        reported = [...new Set([...reported, ...said.filter((line) => line.at < reportedBy)
            .map((line) => /^\[Checkpoint\] (\S+)/.exec(line.text)?.[1]).filter(Boolean)])];
        console.log(`     kill ${killed} after ${seconds.toFixed(1)} s: stored ${JSON.stringify({...before, checkpoints: before.checkpoints.length})}`);
    }
} finally {
    site.close();
    rmSync(profile, {recursive: true, force: true});
}
const minutes = ((Date.now() - started) / 60000).toFixed(1);
for (const fault of faults) {
    console.log(`FAIL after kill ${killed}: ${fault}`);
}
console.log(faults.length ? `The kill trial failed in ${minutes} min`
                          : `${killed} kills in ${minutes} min kept every save whole, and ${reported.length} checkpoints`);
process.exit(faults.length ? 1 : 0);
