// The page in headless Chromium in a phone's touch viewport: it loads, the login scene draws, a
// tap reaches the game, the save survives a reload, and a second tab on the same save refuses.
// Usage: node smoke.js URL SCREENSHOT_FOLDER
'use strict';
const puppeteer = require('puppeteer-core');
const fs = require('fs');
const path = require('path');

const url = process.argv[2];
const shots = process.argv[3];
const phone = {
    width : 844,
    height : 390,
    deviceScaleFactor : 2,
    isMobile : true,
    hasTouch : true,
    isLandscape : true
};

function fail(message) { throw new Error(message); }

// Colours in the canvas, and how much of it is not black: a drawn scene has both.
async function canvasPixels(page) {
    return page.evaluate(
        () => new Promise(resolve => requestAnimationFrame(() => {
                              const c = document.getElementById('canvas');
                              const copy = document.createElement('canvas');
                              copy.width = 96;
                              copy.height = 54;
                              copy.getContext('2d').drawImage(c, 0, 0, 96, 54);
                              const d = copy.getContext('2d').getImageData(0, 0, 96, 54).data;
                              const colours = new Set();
                              let lit = 0;
                              for (let i = 0; i < d.length; i += 4) {
                                  colours.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 |
                                              (d[i + 2] >> 4));
                                  if (d[i] + d[i + 1] + d[i + 2] > 30)
                                      lit++;
                              }
                              resolve({
                                  colours : colours.size,
                                  lit : lit / (d.length / 4),
                                  width : c.width,
                                  height : c.height
                              });
                          })));
}

async function waitForScene(page, log, scene, what) {
    try {
        await page.waitForFunction(s => document.documentElement.dataset.scene === s ||
                                        document.documentElement.dataset.refused === '1',
                                   {timeout : 60000}, scene);
    } catch (e) {
        fail(what + ': the game never showed the scene ' + scene + '; log:\n' +
             log.slice(-20).join('\n'));
    }
    if (await page.evaluate(() => document.documentElement.dataset.refused === '1'))
        fail(what + ': refused');
}

async function openGame(browser, what) {
    const page = await browser.newPage();
    await page.emulate({viewport : phone, userAgent : 'Mozilla/5.0 (Linux; Android 14) Mobile'});
    const log = [];
    page.on('console', m => log.push(m.text()));
    page.on('pageerror', e => log.push('pageerror: ' + e.message));
    const started = Date.now();
    await page.goto(url, {waitUntil : 'load'});
    return {page, log, started};
}

(async () => {
    const browser = await puppeteer.launch({
        executablePath : process.env.CHROMIUM || '/usr/bin/chromium',
        headless : true,
        args : [
            '--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
            '--autoplay-policy=no-user-gesture-required'
        ],
    });
    try {
        const first = await openGame(browser, 'first load');
        await waitForScene(first.page, first.log, 'Login', 'first load');
        const loadedMs = Date.now() - first.started;
        const firstFrameMs =
            Number(await first.page.evaluate(() => document.documentElement.dataset.firstFrameMs));
        await new Promise(r => setTimeout(r, 1500));
        const px = await canvasPixels(first.page);
        await first.page.screenshot({path : path.join(shots, 'login-phone.png')});
        if (px.colours < 40 || px.lit < 0.3)
            fail('the login scene did not draw: ' + JSON.stringify(px));
        if (px.width < phone.width)
            fail('the canvas does not fill the screen: ' + JSON.stringify(px));

        // A tap is a finger to the game: it logs the touch it got.
        // The login's Start button, under the middle of the screen.
        await first.page.touchscreen.tap(phone.width / 2, phone.height * 0.78);
        await first.page.waitForFunction(() => document.documentElement.dataset.touches,
                                         {timeout : 20000});
        // The game's screen is in device pixels from the bottom left: the tap is in its left half,
        // top half.
        const touch = await first.page.evaluate(() => document.documentElement.dataset.lastTouch);
        const [tx, ty] = touch.split(',').map(Number);
        if (!(tx > 0 && tx > px.width * 0.4 && tx < px.width * 0.6 && ty > px.height * 0.1 &&
              ty < px.height * 0.35)) {
            fail('the tap reached the game at ' + touch + ' on a ' + px.width + 'x' + px.height +
                 ' screen');
        }
        await first.page.screenshot({path : path.join(shots, 'after-tap-phone.png')});

        // Start leaves the login scene.
        await first.page
            .waitForFunction(() => document.documentElement.dataset.scene !== 'Login',
                             {timeout : 30000})
            .catch(() => fail('the tap on Start did not leave the login scene'));
        const sceneAfterTap =
            await first.page.evaluate(() => document.documentElement.dataset.scene);
        await first.page.screenshot({path : path.join(shots, 'after-tap-phone.png')});

        // Turned to portrait, the canvas follows and the game draws on.
        await first.page.setViewport(
            {...phone, width : phone.height, height : phone.width, isLandscape : false});
        await first.page
            .waitForFunction(
                () => {
                    const c = document.getElementById('canvas');
                    return c.height > c.width;
                },
                {timeout : 20000})
            .catch(() => {});
        await new Promise(r => setTimeout(r, 1000));
        const portrait = await canvasPixels(first.page);
        await first.page.screenshot({path : path.join(shots, 'portrait-phone.png')});
        if (!(portrait.height > portrait.width) || portrait.colours < 40) {
            fail('the canvas did not follow the rotation: ' + JSON.stringify(portrait));
        }

        // The store's file must be in IndexedDB now: a second tab on it refuses.
        await first.page.waitForFunction(() => document.documentElement.dataset.saved,
                                         {timeout : 20000});
        const second = await openGame(browser, 'second tab');
        await second.page.waitForFunction(() => document.documentElement.dataset.refused === '1',
                                          {timeout : 20000});
        const refusal =
            await second.page.evaluate(() => document.getElementById('status').textContent);
        await second.page.screenshot({path : path.join(shots, 'second-tab-phone.png')});
        await second.page.close();

        // A reload keeps the save: the game reads back the profile the first run wrote.
        const savedKeys =
            await first.page.evaluate(() => Module.FS.readdir('/save').filter(n => n[0] !== '.'));
        await first.page.reload({waitUntil : 'load'});
        const log2 = [];
        first.page.on('console', m => log2.push(m.text()));
        await waitForScene(first.page, log2, 'Login', 'reload');
        const reloadedKeys =
            await first.page.evaluate(() => Module.FS.readdir('/save').filter(n => n[0] !== '.'));
        if (!savedKeys.includes('prefs.sqlite'))
            fail('no save was written: ' + savedKeys);
        // The player's id is made on the first start and kept in the store: the reload must read it
        // back.
        const guid = l => (l.join('\n').match(/GUID: ([0-9a-f-]{36})/) || [])[1];
        if (!reloadedKeys.includes('prefs.sqlite') || !guid(first.log) ||
            guid(first.log) !== guid(log2)) {
            fail('the save did not survive the reload: ids ' + guid(first.log) + ' then ' +
                 guid(log2));
        }
        console.log(JSON.stringify(
            {loadToLoginMs : loadedMs, firstFrameMs, login : px, touch, sceneAfterTap, refusal}));
    } finally {
        await browser.close();
    }
})().catch(e => {
    console.error('FAIL ' + e.message);
    process.exit(1);
});
