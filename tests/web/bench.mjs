// Usage: node bench.mjs SITE [--profile]
//
// Measures the site in headless Chromium with WebGL 2 on the processor, and prints `name value unit` lines:
//   web_first_frame      seconds from navigation to the first frame drawn, the middle of three first visits
//   web_level_fps        frames a second of the tutorial's level in a phone's shape, with a finger swimming
//   web_empty_page_fps   frames a second of the same page with nothing drawn: the most that the browser gives
// With --profile it also prints where the main thread spent the level's frames, the costliest first.

import {FramesDrawn, LaunchChromium, Serve, WaitFor, phone} from './page.mjs';

const [siteFolder, option] = process.argv.slice(2);
if (!siteFolder) {
    console.error('Usage: node bench.mjs SITE [--profile]');
    process.exit(2);
}
const seconds = 10;  // of each rate

function Sleep(milliseconds) {
    return new Promise((done) => setTimeout(done, milliseconds));
}

function Print(name, value, unit) {
    console.log(`${name} ${value} ${unit}`);
}

async function FreshPage(browser) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    return {context, page};
}

async function FirstFrame(browser, url) {
    const {context, page} = await FreshPage(browser);
    await page.goto(url);
    await WaitFor('the first frame', 90, () => FramesDrawn(page));
    const milliseconds = await page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime);
    await context.close();
    return milliseconds / 1000;
}

async function LevelRate(browser, url, profile) {
    const {context, page} = await FreshPage(browser);
    const session = await context.newCDPSession(page);
    const touch = (type, x, y) => session.send('Input.dispatchTouchEvent',
                                               {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
    await page.goto(url);
    await WaitFor('the first frame', 90, () => FramesDrawn(page));
    // Past the greeting and the first fish's presentation, into play.
    for (let tap = 0; tap < 6; ++tap) {
        await touch('touchStart', 195, 422);
        await touch('touchEnd');
        await Sleep(1200);
    }
    const [x, y] = [195, 600];
    await touch('touchStart', x, y);
    if (profile) {
        await session.send('Profiler.enable');
        await session.send('Profiler.setSamplingInterval', {interval: 200});
        await session.send('Profiler.start');
    }
    const start = await FramesDrawn(page);
    const began = Date.now();
    for (let step = 0; Date.now() - began < seconds * 1000; ++step) {
        const angle = step * 0.3;
        await touch('touchMove', x + 70 * Math.cos(angle), y + 70 * Math.sin(angle));
        await Sleep(200);
    }
    const rate = ((await FramesDrawn(page)) - start) / ((Date.now() - began) / 1000);
    const costs = profile ? Costs((await session.send('Profiler.stop')).profile) : [];
    await touch('touchEnd');
    await context.close();
    return {rate, costs};
}

async function EmptyPageRate(browser, url) {
    const {context, page} = await FreshPage(browser);
    await page.goto(url + 'manifest.webmanifest');  // on the site's origin, with nothing of the game
    const rate = await page.evaluate((seconds) => new Promise((done) => {
        let frames = 0;
        const began = performance.now();
        const frame = (now) => {
            ++frames;
            if (now - began < seconds * 1000) {
                requestAnimationFrame(frame);
            } else {
                done(frames / ((now - began) / 1000));
            }
        };
        requestAnimationFrame(frame);
    }), seconds);
    await context.close();
    return rate;
}

/// The profile's own time by function, as shares of all samples.
function Costs(profile) {
    const byId = new Map(profile.nodes.map((node) => [node.id, node]));
    const time = new Map();
    for (let i = 0; i < profile.samples.length; ++i) {
        const node = byId.get(profile.samples[i]);
        const {functionName, url} = node.callFrame;
        const name = functionName || (url ? `(anonymous in ${url.split('/').pop()})` : '(root)');
        time.set(name, (time.get(name) ?? 0) + (profile.timeDeltas[i] ?? 0));
    }
    const total = [...time.values()].reduce((sum, value) => sum + value, 0);
    return [...time.entries()].sort((a, b) => b[1] - a[1]).slice(0, 25)
        .map(([name, value]) => [name, value / total]);
}

const site = await Serve(siteFolder);
const browser = await LaunchChromium();
try {
    const visits = [];
    for (let visit = 0; visit < 3; ++visit) {
        visits.push(await FirstFrame(browser, site.url));
    }
    Print('web_first_frame', visits.sort((a, b) => a - b)[1].toFixed(2), 's');
    const level = await LevelRate(browser, site.url, option === '--profile');
    Print('web_level_fps', level.rate.toFixed(1), 'fps');
    Print('web_empty_page_fps', (await EmptyPageRate(browser, site.url)).toFixed(1), 'fps');
    for (const [name, share] of level.costs) {
        console.log(`# ${(share * 100).toFixed(1).padStart(5)}%  ${name}`);
    }
} finally {
    await browser.close();
    site.close();
}
