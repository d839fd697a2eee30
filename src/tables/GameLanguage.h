#pragma once

// The language index of every word text (the global settings record names it).
enum GameLanguage : int {
    LANGUAGE_CN = 0,
    LANGUAGE_EN = 1,
    LANGUAGE_JP = 2,
    LANGUAGE_OTHER = 3,
};
