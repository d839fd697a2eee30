"""WordConfig: every text the game shows, in Chinese, English and Japanese.

Texts may hold "{0}"-style placeholders where the panel formats them, the written line break
"\\r\\n" (backslash r backslash n) where the panel replaces it, and surrounding double quotes
where the panel strips them. A text never holds a tab or a real line break.

Id ranges: 12-74 wish and currency messages, 100-149 button captions for panel layouts,
205-231 battle and map messages, 279-287 help, 2003-2006 item names, 2300-2407 shop,
2500-2555 messages, 2580-2581 save notices, 2601-2625 achievement descriptions, 2800-2810 tutorial, 3000-3019 skill
descriptions, 4001-5010 unit names (4000 + unit id), 4501-5510 unit introductions
(4500 + unit id), 10000-10127 stage briefings (10000 + stage id), 25000 and 25002 adverts.
"""

from stages import (BOSSES, ENDLESS, ENEMY_DEBUT, TRIALS, TUTORIAL, chapter, map_position,
                    stage_description_word)
from units import SKILLS, UNITS, skill_description_word, unit_description_word, unit_name_word

HEADER = ["wordID", "wordTextCN", "wordTextEN", "wordTextJP"]

# id: (Chinese, English, Japanese)
FIXED = {
    # Wish panel: titles of the diamond (12-15) and EXP (16-19) wishes, their descriptions
    # (21-24 diamond, 25-28 EXP), outcomes, and the bonus lines (210-213).
    12: ("钻石攻击祈愿", "Diamond Attack Wish", "ダイヤ攻撃の願い"),
    13: ("钻石生命祈愿", "Diamond Blood Wish", "ダイヤ体力の願い"),
    14: ("钻石双倍祈愿", "Diamond Double Wish", "ダイヤ倍増の願い"),
    15: ("钻石节俭祈愿", "Diamond Thrift Wish", "ダイヤ節約の願い"),
    16: ("经验攻击祈愿", "EXP Attack Wish", "経験値攻撃の願い"),
    17: ("经验生命祈愿", "EXP Blood Wish", "経験値体力の願い"),
    18: ("经验双倍祈愿", "EXP Double Wish", "経験値倍増の願い"),
    19: ("经验节俭祈愿", "EXP Thrift Wish", "経験値節約の願い"),
    20: ("升级", "Upgrade", "強化"),
    21: ("用钻石祈愿，下一场战斗中你的部队攻击更强。钻石祈愿更容易成功。",
         "Wish with diamonds: your units hit harder in the next battle. Diamond wishes succeed "
         "more often.",
         "ダイヤで願うと、次の戦闘で味方の攻撃力が上がります。ダイヤの願いは成功しやすい。"),
    22: ("用钻石祈愿，下一场战斗中你的部队生命更多。",
         "Wish with diamonds: your units have more blood in the next battle.",
         "ダイヤで願うと、次の戦闘で味方の体力が増えます。"),
    23: ("用钻石祈愿，下一场战斗中召唤时有机会出现两个单位。",
         "Wish with diamonds: each summon in the next battle may bring two units.",
         "ダイヤで願うと、次の戦闘で召喚時にユニットが2体出ることがあります。"),
    24: ("用钻石祈愿，下一场战斗中召唤花费更少。",
         "Wish with diamonds: summoning costs less in the next battle.",
         "ダイヤで願うと、次の戦闘で召喚コストが下がります。"),
    25: ("用经验祈愿，下一场战斗中你的部队攻击更强。",
         "Wish with EXP: your units hit harder in the next battle.",
         "経験値で願うと、次の戦闘で味方の攻撃力が上がります。"),
    26: ("用经验祈愿，下一场战斗中你的部队生命更多。",
         "Wish with EXP: your units have more blood in the next battle.",
         "経験値で願うと、次の戦闘で味方の体力が増えます。"),
    27: ("用经验祈愿，下一场战斗中召唤时有机会出现两个单位。",
         "Wish with EXP: each summon in the next battle may bring two units.",
         "経験値で願うと、次の戦闘で召喚時にユニットが2体出ることがあります。"),
    28: ("用经验祈愿，下一场战斗中召唤花费更少。",
         "Wish with EXP: summoning costs less in the next battle.",
         "経験値で願うと、次の戦闘で召喚コストが下がります。"),
    29: ("愿望实现了！效果持续到下一场战斗结束。", "Your wish came true! It lasts for the next battle.",
         "願いが叶いました！効果は次の戦闘の間続きます。"),
    30: ("祈愿", "Wish", "願い"),
    31: ("愿望落空了，再试一次吧。", "The wish faded away. Try again.", "願いは叶いませんでした。もう一度どうぞ。"),
    59: ("经验不足。", "Not enough EXP.", "経験値が足りません。"),
    60: ("钻石不足。", "Not enough diamonds.", "ダイヤが足りません。"),
    61: ("经验不足，无法升级。", "Not enough EXP for this upgrade.", "強化に必要な経験値が足りません。"),
    62: ("体力", "Energy", "スタミナ"),
    63: ("等级", "Level", "レベル"),
    64: ("花费", "Cost", "コスト"),
    65: ("体力不足。", "Not enough energy.", "スタミナが足りません。"),
    66: ("购买", "Buy", "購入"),
    67: ("钻石", "Diamonds", "ダイヤ"),
    68: ("生命", "Blood", "体力"),
    69: ("攻击", "Attack", "攻撃"),
    70: ("防御", "Defence", "防御"),
    71: ("召唤花费", "Summon cost", "召喚コスト"),
    72: ("技能", "Skill", "スキル"),
    73: ("下一级", "Next level", "次のレベル"),
    74: ("经验", "EXP", "経験値"),
    # Battle and map messages.
    205: ("无", "none", "なし"),
    206: ("城堡生命已满。", "The castle is already at full blood.", "城の体力はすでに満タンです。"),
    207: ("战斗金钱已达上限。", "Battle money is already at its limit.", "戦闘資金はすでに上限です。"),
    208: ("第{0}关掉落", "Drops in stage {0}", "ステージ{0}でドロップ"),
    209: ("已达最高等级。", "Maximum level reached.", "最大レベルに達しました。"),
    210: ("攻击 +{0}%", "Attack +{0}%", "攻撃 +{0}%"),
    211: ("生命 +{0}%", "Blood +{0}%", "体力 +{0}%"),
    212: ("召唤花费 -{0}%", "Summon cost -{0}%", "召喚コスト -{0}%"),
    213: ("双倍召唤几率 {0}%", "Double summon chance {0}%", "倍増召喚の確率 {0}%"),
    214: ("祈愿加成", "Wish bonus", "願いのボーナス"),
    215: (" 达成！", " achieved!", " 達成！"),
    216: ("消耗体力：{0}\\r\\n掉落：{1}", "Energy: {0}\\r\\nDrop: {1}",
          "消費スタミナ：{0}\\r\\nドロップ：{1}"),
    217: ("购买", "Buy", "購入"),
    218: ("未解锁", "Locked", "未解放"),
    219: ("\"和朋友分享你的胜利吧！\"", "\"Share your victory with your friends!\"",
          "\"友達に勝利をシェアしよう！\""),
    220: ("今日剩余分享次数：{0}", "Shares left today: {0}", "本日の残りシェア回数：{0}"),
    221: ("获得钻石 +{0}！", "Diamonds +{0}!", "ダイヤ +{0}！"),
    222: ("胜利", "Victory", "勝利"),
    223: ("失败", "Defeat", "敗北"),
    224: ("继续", "Continue", "続ける"),
    225: ("重试", "Retry", "リトライ"),
    226: ("返回地图", "Back to map", "マップへ戻る"),
    227: ("暂停", "Paused", "一時停止"),
    228: ("经验 +{0}", "EXP +{0}", "経験値 +{0}"),
    229: ("\"城堡失守了……\\r\\n升级部队、许个愿，再来一次！\"",
          "\"The castle has fallen...\\r\\nUpgrade your units or make a wish, then try again!\"",
          "\"城が落ちた……\\r\\nユニットを強化するか願いをかけて、もう一度挑もう！\""),
    230: ("获得：{0}", "Found: {0}", "入手：{0}"),
    231: ("\"感谢分享！\"", "\"Thanks for sharing!\"", "\"シェアありがとう！\""),
    # Help (279 is its title, 279 + k the text of button k).
    279: ("帮助", "Help", "ヘルプ"),
    280: ("\"战斗\\r\\n战斗中金钱不断增加。点击单位按钮召唤部队，摧毁敌方城堡即可获胜，守住自己的城堡。\"",
          "\"Battle\\r\\nBattle money grows all the time. Tap a unit button to summon it. Bring "
          "down the enemy castle and keep your own standing.\"",
          "\"戦闘\\r\\n戦闘資金は時間とともに増えます。ユニットボタンで召喚し、敵の城を落とし、自分の城を守りましょう。\""),
    281: ("\"部队\\r\\n步兵守住前线，弓箭手和迫击炮在后方输出，巨型单位冲锋陷阵。新的人类部队会随关卡解锁。\"",
          "\"Units\\r\\nFootmen hold the line, archers and mortars fire from behind, big units "
          "break through. New Human units are released as you win stages.\"",
          "\"ユニット\\r\\n歩兵が前線を守り、弓兵と迫撃砲が後方から攻撃し、大型ユニットが突破します。人間のユニットはステージ勝利で解放されます。\""),
    282: ("\"护甲\\r\\n穿刺克制轻甲，攻城克制重甲和巨型单位，魔法无视防御。按敌人选择部队吧。\"",
          "\"Armour\\r\\nPierce tears light armour, siege crushes heavy and huge units, magic "
          "ignores defence. Pick your units for the enemy you face.\"",
          "\"防具\\r\\n貫通は軽装に強く、攻城は重装と大型に強く、魔法は防御を無視します。敵に合わせて編成しよう。\""),
    283: ("\"升级\\r\\n用经验升级部队和城堡。第21关胜利前，等级最高为12。\"",
          "\"Upgrades\\r\\nSpend EXP on units and on the castle. Levels above 12 open once "
          "stage 21 is won.\"",
          "\"強化\\r\\n経験値でユニットと城を強化します。レベル13以上はステージ21の勝利後に解放されます。\""),
    284: ("\"技能\\r\\n第一章每关掉落一块技能碎片。集齐一个单位的三块碎片，它就能在战斗中使用技能，并可用经验升级。\"",
          "\"Skills\\r\\nEvery stage of chapter 1 holds one skill part. With all three parts "
          "of a unit its skill wakes in battle and can be raised with EXP.\"",
          "\"スキル\\r\\n第1章の各ステージにはスキルの欠片が1つあります。3つ集めるとそのユニットのスキルが戦闘で使え、経験値で強化できます。\""),
    285: ("\"祈愿\\r\\n祈愿的加成只持续下一场战斗：攻击、生命、双倍召唤或更低的召唤花费。\"",
          "\"Wishes\\r\\nA wish lasts for the next battle: more attack, more blood, double "
          "summons or cheaper summons.\"",
          "\"願い\\r\\n願いの効果は次の戦闘だけ：攻撃、体力、倍増召喚、召喚コストの軽減。\""),
    286: ("\"商店\\r\\n用钻石购买道具、整个种族或经验，也可以用经验抽奖。\"",
          "\"Shop\\r\\nBuy items, whole races and EXP with diamonds, or try the lucky draw "
          "with EXP.\"",
          "\"ショップ\\r\\nダイヤでアイテム、種族、経験値を購入。経験値でくじも引けます。\""),
    287: ("\"成就与签到\\r\\n完成成就领取奖励，每天登录领取礼物，第七天送机器人！\"",
          "\"Achievements and sign-in\\r\\nReach achievement tiers for rewards and sign in "
          "every day for a gift. The seventh gift is a Robot!\"",
          "\"実績とログイン\\r\\n実績を達成して報酬を受け取り、毎日ログインでプレゼント。7日目はロボット！\""),
    # Consumable item names.
    2003: ("钱袋", "Money Bag", "お金袋"),
    2004: ("冷却重置", "Cooldown Reset", "クールダウンリセット"),
    2005: ("城堡修复", "Castle Repair", "城の修理"),
    2006: ("双倍速度", "Double Speed", "倍速"),
    # Shop: titles (2300-2307) and details (2400-2407).
    2300: ("恶魔种族", "Devil Race", "デビル族"),
    2301: ("兽人种族", "Orc Race", "オーク族"),
    2302: ("钱袋", "Money Bag", "お金袋"),
    2303: ("冷却重置", "Cooldown Reset", "クールダウンリセット"),
    2304: ("城堡修复", "Castle Repair", "城の修理"),
    2305: ("双倍速度", "Double Speed", "倍速"),
    2306: ("钻石换经验", "Diamonds to EXP", "ダイヤを経験値に"),
    2307: ("幸运抽奖", "Lucky Draw", "ラッキーくじ"),
    2400: ("一次买下全部八个恶魔单位。已拥有的单位会降低价格。",
           "All eight Devil units at once. Units you already own lower the price.",
           "デビルのユニット8体をまとめて購入。所持済みのユニット分だけ安くなります。"),
    2401: ("一次买下全部八个兽人单位。已拥有的单位会降低价格。",
           "All eight Orc units at once. Units you already own lower the price.",
           "オークのユニット8体をまとめて購入。所持済みのユニット分だけ安くなります。"),
    2402: ("战斗中立即获得300金钱。", "300 battle money at once, in battle.",
           "戦闘中にすぐ300の資金を得ます。"),
    2403: ("战斗中让所有单位和城堡防御立即就绪。", "Makes every unit and the castle defence ready at once.",
           "全ユニットと城の防衛をすぐに使用可能にします。"),
    2404: ("战斗中为城堡恢复500生命。", "Restores 500 castle blood in battle.", "戦闘中に城の体力を500回復します。"),
    2405: ("整场战斗可以切换双倍速度。", "Lets you switch the battle to double speed.",
           "その戦闘のあいだ倍速に切り替えられます。"),
    2406: ("用10钻石换取2000经验。", "2000 EXP for 10 diamonds.", "10ダイヤで2000経験値。"),
    2407: ("花5000经验抽一次：钻石、道具、大量经验，还有机会得到不死者！",
           "Spend 5000 EXP for a prize: diamonds, items, lots of EXP, or even the Undying!",
           "5000経験値で1回：ダイヤ、アイテム、大量の経験値、アンデッドが当たることも！"),
    # Messages.
    2500: ("花费{0}钻石购买{1}？", "Spend {0} diamonds on {1}?", "{0}ダイヤで{1}を購入しますか？"),
    2501: ("这个模式还未开放。", "This mode is not open yet.", "このモードはまだ開放されていません。"),
    2502: ("购买成功。", "Purchase complete.", "購入しました。"),
    2503: ("奖励已领取！", "Reward received!", "報酬を受け取りました！"),
    2504: ("钻石不足。", "Not enough diamonds.", "ダイヤが足りません。"),
    2505: ("恶魔种族加入了你的军队！", "The Devil race joins your army!", "デビル族が軍に加わった！"),
    2506: ("兽人种族加入了你的军队！", "The Orc race joins your army!", "オーク族が軍に加わった！"),
    2507: ("已经拥有。", "Already owned.", "所持済みです。"),
    2508: ("太幸运了！不死者加入了你的军队！", "Lucky! The Undying joins your army!",
           "ラッキー！アンデッドが軍に加わった！"),
    2509: ("你抽中了一个钱袋！", "You won a money bag!", "お金袋が当たりました！"),
    2510: ("你抽中了一次城堡修复！", "You won a castle repair!", "城の修理が当たりました！"),
    2511: ("你抽中了一次冷却重置！", "You won a cooldown reset!", "クールダウンリセットが当たりました！"),
    2512: ("你抽中了两个双倍速度！", "You won two double speed items!", "倍速が2つ当たりました！"),
    2513: ("大奖！8000经验！", "Jackpot! 8000 EXP!", "大当たり！経験値8000！"),
    2514: ("没有双倍速度道具了，去商店购买吧。", "No double speed items left. Get more in the shop.",
           "倍速アイテムがありません。ショップで購入しよう。"),
    2515: ("没有钱袋了，去商店购买吧。", "No money bags left. Get more in the shop.",
           "お金袋がありません。ショップで購入しよう。"),
    2516: ("没有城堡修复了，去商店购买吧。", "No castle repairs left. Get more in the shop.",
           "城の修理がありません。ショップで購入しよう。"),
    2517: ("没有冷却重置了，去商店购买吧。", "No cooldown resets left. Get more in the shop.",
           "クールダウンリセットがありません。ショップで購入しよう。"),
    2518: ("花费{0}钻石招募{1}？", "Recruit {1} for {0} diamonds?", "{0}ダイヤで{1}を仲間にしますか？"),
    2519: ("通关更多关卡来解锁。", "Win more stages to release it.", "ステージをクリアして解放しよう。"),
    2520: ("先集齐三块技能碎片。", "Collect all three skill parts first.", "先にスキルの欠片を3つ集めよう。"),
    2521: ("技能已升级！", "Skill raised!", "スキルを強化しました！"),
    2522: ("{0} {3}\\r\\n奖励：{1} x{2}", "{0} {3}\\r\\nReward: {1} x{2}",
           "{0} {3}\\r\\n報酬：{1} x{2}"),
    2523: ("今日礼物：{0} x{1}", "Today's gift: {0} x{1}", "本日のプレゼント：{0} x{1}"),
    2524: ("你已经拥有整个种族了。", "You already own this whole race.", "この種族はすべて所持しています。"),
    2525: ("\"钱够了！点击步兵，派他上战场！\"", "\"Money is ready! Tap the footman to send him in!\"",
           "\"資金が貯まった！歩兵をタップして出撃させよう！\""),
    2526: ("点击升级按钮强化你的部队。", "Tap Upgrade to strengthen your units.",
           "強化ボタンでユニットを強化しよう。"),
    2527: ("赢下第21关后才能继续提升等级。", "Win stage 21 to raise this any higher.",
           "これ以上強化するにはステージ21に勝利しよう。"),
    2528: ("\"敌人到了城下！点击城堡防御打击他们！\"", "\"Enemies at the gate! Tap the castle defence!\"",
           "\"敵が城門に迫っている！城の防衛をタップ！\""),
    2529: ("第一次升级完成！你的步兵更强了。", "First upgrade done! Your footmen are stronger now.",
           "初めての強化完了！歩兵が強くなった。"),
    2530: ("选择一个单位，然后点击升级。", "Pick a unit, then tap Upgrade.", "ユニットを選んで強化をタップ。"),
    2531: ("许个愿吧：选钻石攻击祈愿，这次由我们请客。",
           "Make a wish: choose the diamond attack wish, this one is on us.",
           "願いをかけよう：ダイヤ攻撃の願いを選んで。今回はサービスです。"),
    2532: ("送你一些钻石，用来许第一个愿望！", "Here are some diamonds for your first wish!",
           "最初の願い用にダイヤをプレゼント！"),
    2533: ("得分：", "Score: ", "スコア："),
    2534: ("太幸运了！20钻石！", "Lucky! 20 diamonds!", "ラッキー！ダイヤ20個！"),
    2535: ("获得3钻石！", "3 diamonds!", "ダイヤ3個！"),
    2536: ("获得2000经验！", "2000 EXP!", "経験値2000！"),
    2537: ("赢下第3关后开放成就。", "Win stage 3 to open the achievements.", "ステージ3に勝利すると実績が開放されます。"),
    2538: ("赢下第21关后开放无尽战斗。", "Win stage 21 to open the endless battle.",
           "ステージ21に勝利するとエンドレスバトルが開放されます。"),
    2539: ("城堡升级完成！继续升级，守得更久。", "Castle upgraded! Keep it up to hold out longer.",
           "城を強化した！さらに強化して長く持ちこたえよう。"),
    2540: ("这个愿望在下一场战斗前已达最高等级。", "This wish is at its highest level until the next battle.",
           "この願いは次の戦闘まで最大レベルです。"),
    2541: ("种族已解锁。", "Race released.", "種族を解放しました。"),
    2542: ("你还没有拥有这个单位。", "You do not own this unit yet.", "このユニットはまだ所持していません。"),
    2543: ("最高：", "Best: ", "ベスト："),
    2544: ("\"兽人大军来袭！召唤部队，守住城堡，摧毁他们的营地！\"",
           "\"The orc horde is coming! Summon your troops, hold the castle and burn their camp!\"",
           "\"オークの大軍が来た！部隊を召喚し、城を守り、敵陣を焼き払え！\""),
    2555: ("你获得了{0}经验！", "You won {0} EXP!", "経験値{0}を獲得！"),
    # Save notices: the store refused a change (disk full, folder read-only), and it works again.
    2580: ("进度无法保存：磁盘可能已满或不可写入。游戏会继续尝试保存。",
           "Your progress cannot be saved: the disk may be full or read-only. The game keeps "
           "trying.",
           "進行状況を保存できません。ディスクがいっぱいか書き込み禁止の可能性があります。保存を続けて試みます。"),
    2581: ("进度已重新保存。", "Saving works again: your progress is safe.",
           "保存できるようになりました。進行状況は安全です。"),
    # Tutorial battle steps.
    2800: ("\"点击步兵，派他上战场。\"", "\"Tap the footman to send him into battle.\"",
           "\"歩兵をタップして出撃させよう。\""),
    2801: ("\"弓箭手在后方射击。派一个上去。\"", "\"Archers shoot from behind the line. Send one.\"",
           "\"弓兵は後ろから射撃する。1人送ろう。\""),
    2802: ("\"点击冷却重置，让所有单位立即就绪。\"", "\"Tap the cooldown reset: every unit is ready at once.\"",
           "\"クールダウンリセットで全ユニットがすぐ使える。\""),
    2803: ("\"圣骑士守护并治疗队友。派他出战。\"", "\"The paladin guards and heals his friends. Send him.\"",
           "\"パラディンは仲間を守り癒やす。出撃だ。\""),
    2804: ("\"双倍速度让战斗加快一倍。\"", "\"Double speed runs the battle twice as fast.\"",
           "\"倍速で戦闘が2倍の速さになる。\""),
    2805: ("\"钱袋立即给你战斗金钱。\"", "\"A money bag gives you battle money at once.\"",
           "\"お金袋ですぐに戦闘資金が手に入る。\""),
    2806: ("\"城堡修复为城堡恢复生命。\"", "\"Castle repair restores your castle's blood.\"",
           "\"城の修理で城の体力が回復する。\""),
    2807: ("\"帝国骑士是强大的巨人。召唤他！\"", "\"The imperial knight is a mighty giant. Summon him!\"",
           "\"帝国騎士は強大な巨人だ。召喚しよう！\""),
    2808: ("\"上下滑动单位栏，使用另外四个单位。\"", "\"Swipe the unit bar up or down to reach your other units.\"",
           "\"ユニットバーを上下にスワイプして他のユニットを使おう。\""),
    2809: ("通关第一章后开放第二章。", "Clear chapter 1 to open chapter 2.",
           "第1章をクリアすると第2章が開放されます。"),
    2810: ("\"通关第二章后开放第三章。\"", "\"Clear chapter 2 to open chapter 3.\"",
           "\"第2章をクリアすると第3章が開放されます。\""),
    # Adverts.
    25000: ("观看一段短广告，获得10到19颗钻石。", "Watch a short advert to earn 10 to 19 diamonds.",
            "短い広告を見てダイヤを10〜19個獲得しよう。"),
    25002: ("\"广告没有看完，这次没有钻石。\"", "\"The advert was not finished. No diamonds this time.\"",
            "\"広告が最後まで再生されませんでした。今回はダイヤなしです。\""),
}

# Button and title captions for the panel layouts (UICommon.SetLabelLanguage reads the id
# written in a label's layout text).
CAPTIONS = {
    100: ("返回", "Back", "戻る"),
    101: ("确定", "OK", "OK"),
    102: ("关闭", "Close", "閉じる"),
    103: ("出战", "Fight", "出撃"),
    104: ("祈愿", "Wish", "願い"),
    105: ("阵容", "Line-up", "編成"),
    106: ("升级", "Upgrade", "強化"),
    107: ("商店", "Shop", "ショップ"),
    108: ("技能", "Skills", "スキル"),
    109: ("成就", "Achievements", "実績"),
    110: ("无尽战斗", "Endless Battle", "エンドレスバトル"),
    111: ("战役", "Campaign", "キャンペーン"),
    112: ("帮助", "Help", "ヘルプ"),
    113: ("开始游戏", "Start", "スタート"),
    114: ("每日签到", "Daily Gift", "デイリーギフト"),
    115: ("人类", "Human", "人間"),
    116: ("兽人", "Orc", "オーク"),
    117: ("恶魔", "Devil", "デビル"),
    118: ("城堡", "Castle", "城"),
    119: ("更换", "Change", "入れ替え"),
    120: ("下一页", "Next", "次へ"),
    121: ("上一页", "Previous", "前へ"),
    122: ("简单", "Easy", "イージー"),
    123: ("普通", "Normal", "ノーマル"),
    124: ("困难", "Hard", "ハード"),
    125: ("第一章", "Chapter 1", "第1章"),
    126: ("第二章", "Chapter 2", "第2章"),
    127: ("第三章", "Chapter 3", "第3章"),
    128: ("音乐", "Music", "音楽"),
    129: ("音效", "Sound", "効果音"),
    130: ("继续", "Continue", "続ける"),
    131: ("获取经验", "Get EXP", "経験値を入手"),
    132: ("获取钻石", "Get Diamonds", "ダイヤを入手"),
    133: ("全部购买", "Buy All", "まとめて購入"),
    134: ("观看", "Watch", "見る"),
    135: ("分享", "Share", "シェア"),
    136: ("跳过", "Skip", "スキップ"),
    137: ("购买", "Buy", "購入"),
    138: ("领取", "Claim", "受け取る"),
    139: ("技能升级", "Skill Upgrade", "スキル強化"),
    140: ("部队升级", "Unit Upgrade", "ユニット強化"),
    141: ("战斗阵容", "Battle Line-up", "バトル編成"),
    142: ("城堡防御", "Castle Defence", "城の防衛"),
    143: ("全灭打击", "Doom Strike", "全滅攻撃"),
    144: ("暂停", "Pause", "一時停止"),
    145: ("加载中……", "Loading...", "ロード中……"),
    146: ("未解锁", "Locked", "未解放"),
    147: ("模式", "Mode", "モード"),
    148: ("体力", "Energy", "スタミナ"),
    149: ("选择章节", "Choose a Chapter", "章を選ぶ"),
    150: ("战斗", "Battle", "戦闘"),
    151: ("部队", "Units", "ユニット"),
    152: ("护甲", "Armour", "防具"),
}

# Unit names and one-line introductions (the new-unit tip, the line-up help).
UNIT_TEXT = {
    1: (("步兵", "Footman", "歩兵"),
        ("便宜耐用的近战兵，守住前线。", "Cheap and sturdy: he holds the line.", "安くて丈夫な近接兵。前線を守る。")),
    2: (("弓箭手", "Archer", "弓兵"),
        ("躲在前线后面射箭，穿刺克制轻甲。", "Shoots from behind the line; pierce tears light armour.",
         "前線の後ろから射撃。貫通は軽装に強い。")),
    3: (("圣骑士", "Paladin", "パラディン"),
        ("重甲战士，能治疗身边受伤的队友。", "Heavy armour, and heals wounded friends beside him.",
         "重装の戦士。そばの傷ついた仲間を癒やす。")),
    4: (("女巫", "Witch", "魔女"),
        ("魔法无视防御，还能把敌人变成绵羊。", "Magic that ignores defence, and turns foes into sheep.",
         "防御を無視する魔法。敵を羊に変える。")),
    5: (("迫击炮", "Mortar", "迫撃砲"),
        ("远程炮击，一次击中三个敌人。", "Long-range shells that hit three enemies at once.",
         "長距離砲撃で一度に3体を攻撃。")),
    6: (("直升机", "Helicopter", "ヘリコプター"),
        ("快速飞行射手，有机会爆头。", "Fast flying gunner with a chance of head shots.",
         "素早い飛行射手。ヘッドショットの可能性あり。")),
    7: (("帝国骑士", "Imperial Knight", "帝国騎士"),
        ("巨型坦克，致命一击时短暂无敌。", "Huge tank that turns invincible for a while at a killing blow.",
         "巨大な盾役。致命傷を受けるとしばらく無敵になる。")),
    8: (("机器人", "Robot", "ロボット"),
        ("巨型攻城机器，喷射烈焰。", "Huge siege machine that breathes fire.", "炎を吐く巨大な攻城マシン。")),
    9: (("忍者", "Ninja", "忍者"),
        ("来去如风的刺客，攻击极快。", "An assassin who strikes fast and runs faster.", "素早く斬りつける暗殺者。")),
    101: (("兽人步兵", "Orc Grunt", "オーク兵"),
          ("兽人的前线战士，皮糙肉厚。", "The orcs' front-line brute.", "オークの前線を担う荒くれ者。")),
    102: (("兽人弓手", "Orc Archer", "オーク弓兵"),
          ("兽人的弓手，在后方放箭。", "Orc bowman firing from the back.", "後方から矢を放つオークの弓兵。")),
    103: (("哥布林", "Goblin", "ゴブリン"),
          ("每次攻击打两下，还会偷金钱。", "Hits twice per attack and steals battle money.",
           "攻撃ごとに2回殴り、資金を盗む。")),
    104: (("兽人萨满", "Orc Shaman", "オークシャーマン"),
          ("嗜血术让队友攻击更快。", "Blood thirst makes nearby friends attack faster.", "血の渇望で仲間の攻撃を速める。")),
    105: (("野猪骑兵", "Boar Rider", "イノシシ騎兵"),
          ("冲锋撞入敌阵，一次攻击两人。", "Charges into the enemy and tramples two at once.", "突撃して敵陣に突っ込み、2体を踏みつける。")),
    106: (("秃鹫骑手", "Vulture Rider", "ハゲワシ乗り"),
          ("空中射手，被击落时骑手跳下继续战斗。", "Flying archer; when shot down its rider fights on.",
           "空の射手。撃ち落とされると乗り手が降りて戦い続ける。")),
    107: (("秃鹫骑手（步行）", "Fallen Rider", "落ちた乗り手"),
          ("从秃鹫上跳下的骑手。", "The rider who jumped from his vulture.", "ハゲワシから飛び降りた乗り手。")),
    108: (("兽人巨人", "Orc Giant", "オークジャイアント"),
          ("巨型战士，旋风斩横扫周围。", "Huge warrior whose blade storm sweeps all around.", "刃の嵐で周囲をなぎ払う巨大な戦士。")),
    109: (("攻城巨兽", "Siege Beast", "攻城獣"),
          ("巨型攻城兵器，能吞下小型敌人回复生命。", "Huge siege engine that swallows small foes to heal.",
           "小さな敵を飲み込んで回復する巨大な攻城兵器。")),
    1001: (("小恶魔", "Imp", "インプ"),
           ("恶魔的廉价近战兵。", "The devils' cheap brawler.", "デビルの安価な近接兵。")),
    1002: (("蜘蛛", "Spider", "スパイダー"),
           ("快速成群的小怪物。", "Fast little crawler that comes in swarms.", "群れで押し寄せる素早い小怪物。")),
    1003: (("地狱犬", "Hell Hound", "ヘルハウンド"),
           ("重甲猎犬，把伤害反弹给攻击者。", "Armoured hound that strikes back at its attackers.", "攻撃してきた相手に反撃する重装の猟犬。")),
    1004: (("死灵法师", "Necromancer", "ネクロマンサー"),
           ("召唤骷髅为自己作战。", "Raises skeletons to fight for it.", "骸骨を呼び出して戦わせる。")),
    1005: (("不死者", "Undying", "アンデッド"),
           ("释放毒云，持续伤害一群敌人。", "Releases a plague cloud that hurts a crowd.", "毒の雲を放ち、群れを蝕む。")),
    1006: (("石像鬼", "Gargoyle", "ガーゴイル"),
           ("倒下后会重生一次。", "Rises again once after it falls.", "倒れても一度だけ復活する。")),
    1007: (("骷髅", "Skeleton", "スケルトン"),
           ("死灵法师召唤的短命战士。", "Short-lived warrior raised by a necromancer.", "ネクロマンサーに呼ばれた短命の戦士。")),
    1008: (("地狱火", "Hellfire", "ヘルファイア"),
           ("恶魔领主召唤的火焰巨兽。", "Fire brute called by a devil lord.", "デビルロードが呼ぶ炎の巨獣。")),
    1009: (("恶魔领主", "Devil Lord", "デビルロード"),
           ("巨型施法者，召唤地狱火。", "Huge caster who calls hellfires.", "ヘルファイアを呼ぶ巨大な術者。")),
    1010: (("九头蛇", "Hydra", "ヒドラ"),
           ("巨型施法者，黑暗风暴让敌人攻击变慢。", "Huge caster whose black storm slows enemy attacks.",
            "黒い嵐で敵の攻撃を遅くする巨大な術者。")),
}

SKILL_TEXT = {
    0: ("没有特殊能力。", "No special ability.", "特殊能力なし。"),
    1: ("\"治疗身边受伤的队友，每次冷却后治疗一次。等级越高治疗越多。\"",
        "\"Heals a wounded friend beside the paladin, once per cooldown. Higher levels heal more.\"",
        "\"そばの傷ついた仲間を回復する。レベルが上がると回復量が増える。\""),
    2: ("\"把一个小型敌人变成绵羊。等级越高冷却越短。\"",
        "\"Turns one small enemy into a sheep. Higher levels shorten the cooldown.\"",
        "\"小型の敵1体を羊に変える。レベルが上がるとクールダウンが短くなる。\""),
    3: ("\"每发炮弹击中三个敌人。\"", "\"Every shell hits three enemies.\"", "\"砲弾1発で敵3体に命中する。\""),
    4: ("\"攻击小型敌人时有机会爆头，造成额外伤害。等级越高几率越大。\"",
        "\"A chance to land a head shot on small enemies for extra damage. Higher levels raise "
        "the chance.\"",
        "\"小型の敵にヘッドショットで追加ダメージ。レベルが上がると確率が上がる。\""),
    5: ("\"受到致命一击后保持1点生命，一段时间内无敌。等级越高时间越长。\"",
        "\"At a killing blow the knight stays at 1 blood and is invincible for a while. Higher "
        "levels last longer.\"",
        "\"致命傷を受けても体力1で耐え、しばらく無敵になる。レベルが上がると長く続く。\""),
    6: ("\"喷出烈焰，灼烧触碰到的每个敌人。等级越高火焰越猛。\"",
        "\"Breathes a flame that burns every enemy it touches. Higher levels burn hotter.\"",
        "\"炎を吐き、触れた敵をすべて焼く。レベルが上がると威力が増す。\""),
    7: ("\"每次攻击从敌人身上偷取战斗金钱。等级越高偷得越多。\"",
        "\"Every attack steals battle money. Higher levels steal more.\"",
        "\"攻撃のたびに戦闘資金を盗む。レベルが上がると盗む額が増える。\""),
    8: ("\"让身边的队友进入嗜血状态，攻击更快。等级越高越快。\"",
        "\"Drives nearby friends into a blood thirst: they attack faster. Higher levels, faster "
        "still.\"",
        "\"仲間を血の渇望状態にし、攻撃を速める。レベルが上がるとさらに速くなる。\""),
    9: ("\"第一次遇敌时以八倍速度冲锋。\"", "\"Charges at eight times its speed into the first enemy.\"",
        "\"最初の敵に8倍の速さで突撃する。\""),
    10: ("\"每次攻击践踏两个敌人。\"", "\"Every attack tramples two enemies.\"", "\"攻撃ごとに敵2体を踏みつける。\""),
    11: ("\"旋转刀刃，每秒击中多个敌人。等级越高伤害越大。\"",
         "\"Spins its blades, hitting several enemies every second. Higher levels hit harder.\"",
         "\"刃を回転させ、毎秒複数の敵を斬る。レベルが上がると威力が増す。\""),
    12: ("\"吞下一个小型敌人并回复生命。等级越高回复越多。\"",
         "\"Swallows a small enemy and heals. Higher levels heal more.\"",
         "\"小型の敵を飲み込んで回復する。レベルが上がると回復量が増える。\""),
    13: ("\"把受到的部分伤害反弹给攻击者。等级越高反弹越多。\"",
         "\"Strikes back at its attacker with part of the damage taken. Higher levels strike "
         "back harder.\"",
         "\"受けたダメージの一部を攻撃者に返す。レベルが上がると反撃が強くなる。\""),
    14: ("\"召唤两个骷髅作战。等级越高骷髅越强。\"",
         "\"Raises two skeletons to fight. Higher levels make them stronger.\"",
         "\"骸骨を2体呼び出して戦わせる。レベルが上がると骸骨が強くなる。\""),
    15: ("\"释放毒云，每秒伤害云中的敌人。等级越高毒性越强。\"",
         "\"Releases a plague cloud that hurts the enemies in it every second. Higher levels, "
         "deadlier cloud.\"",
         "\"毒の雲を放ち、中の敵に毎秒ダメージ。レベルが上がると毒が強くなる。\""),
    16: ("\"倒下后重生一次，恢复三分之一生命。\"", "\"Rises again once with a third of its blood.\"",
         "\"倒れても一度だけ体力3分の1で復活する。\""),
    17: ("\"召唤一个地狱火作战。等级越高地狱火越强。\"",
         "\"Calls a hellfire to fight. Higher levels make it stronger.\"",
         "\"ヘルファイアを呼び出して戦わせる。レベルが上がると強くなる。\""),
    18: ("\"黑暗风暴让多个敌人攻击变慢。等级越高减速越多。\"",
         "\"A black storm slows the attacks of several enemies. Higher levels slow them more.\"",
         "\"黒い嵐で複数の敵の攻撃を遅くする。レベルが上がると効果が増す。\""),
    19: ("\"每次撞击最多击中十个敌人。\"", "\"Every blow hits up to ten enemies.\"", "\"一撃で最大10体の敵を攻撃する。\""),
}

ACHIEVEMENT_TEXT = {
    1: ("赢得战斗。", "Win battles.", "戦闘に勝利する。"),
    2: ("花费钻石。", "Spend diamonds.", "ダイヤを使う。"),
    3: ("花费经验。", "Spend EXP.", "経験値を使う。"),
    4: ("升级人类单位。", "Upgrade Human units.", "人間のユニットを強化する。"),
    5: ("升级兽人单位。", "Upgrade Orc units.", "オークのユニットを強化する。"),
    6: ("升级恶魔单位。", "Upgrade Devil units.", "デビルのユニットを強化する。"),
    7: ("通关章节。", "Clear the chapters.", "章をクリアする。"),
    8: ("击败巨型敌人。", "Defeat huge enemies.", "巨大な敵を倒す。"),
    9: ("使用城堡防御。", "Fire the castle defence.", "城の防衛を使う。"),
    10: ("收集技能碎片。", "Collect skill parts.", "スキルの欠片を集める。"),
    11: ("升级技能。", "Raise skills.", "スキルを強化する。"),
    12: ("使用道具。", "Use items.", "アイテムを使う。"),
    13: ("城堡毫发无伤地获胜。", "Win without a scratch on the castle.", "城が無傷のまま勝利する。"),
    14: ("击败敌人。", "Defeat enemies.", "敵を倒す。"),
    15: ("分享战绩。", "Share your battles.", "戦績をシェアする。"),
    16: ("连续签到。", "Sign in on days in a row.", "連続でログインする。"),
    17: ("从失败中学习。", "Learn from defeat.", "敗北から学ぶ。"),
    18: ("爆头。", "Land head shots.", "ヘッドショットを決める。"),
    19: ("吞噬敌人。", "Swallow enemies.", "敵を飲み込む。"),
    20: ("召唤地狱火。", "Call hellfires.", "ヘルファイアを呼ぶ。"),
    21: ("修复城堡。", "Repair the castle.", "城を修理する。"),
    22: ("召唤部队。", "Summon units.", "ユニットを召喚する。"),
    23: ("购买单位。", "Buy units.", "ユニットを購入する。"),
    24: ("购买兽人单位。", "Buy Orc units.", "オークのユニットを購入する。"),
    25: ("购买恶魔单位。", "Buy Devil units.", "デビルのユニットを購入する。"),
}

# Stage briefings are written from the stage's place in the story: the region it lies in,
# the kinds that march there for the first time, trials, bosses.
REGIONS = [
    # (first stage, last stage, Chinese, English, Japanese)
    (1, 14, "翠绿原野", "the Green Fields", "緑の野原"),
    (15, 28, "暗影森林", "the Dark Forest", "闇の森"),
    (29, 42, "兽人要塞", "the Orc Fortress", "オークの砦"),
    (43, 56, "暗影森林深处", "the deep Dark Forest", "闇の森の奥"),
    (57, 70, "兽人要塞之巅", "the Orc Fortress heights", "オークの砦の頂"),
    (71, 98, "灰烬荒原", "the Ashen Wastes", "灰の荒野"),
    (99, 126, "地狱之门", "the Gates of Hell", "地獄の門"),
]
MOODS = [
    ("敌人正在集结。", "The enemy is gathering.", "敵が集まりつつある。"),
    ("斥候发现了新的营地。", "Scouts have found another camp.", "斥候が新たな陣地を見つけた。"),
    ("他们的城墙更厚了。", "Their walls are thicker here.", "ここの城壁はさらに厚い。"),
    ("援军会在城堡告急时出现。", "Reserves pour out when their castle weakens.", "城が弱ると援軍が押し寄せる。"),
    ("保持前线，稳步推进。", "Hold the line and push on.", "前線を保ち、じわじわ押し進め。"),
    ("速战速决！", "Strike fast!", "速攻あるのみ！"),
    ("敌人数量众多。", "They come in great numbers.", "敵は大軍だ。"),
]


def region(stage_id):
    for first, last, cn, en, jp in REGIONS:
        if first <= stage_id <= last:
            return cn, en, jp
    return REGIONS[-1][2:]


def stage_text(stage_id):
    if stage_id == TUTORIAL:
        return ("\"训练战\\r\\n学习召唤部队、使用道具，摧毁兽人的营地。\"",
                "\"Training battle\\r\\nLearn to summon units and use items, then burn the orc "
                "camp.\"",
                "\"訓練戦\\r\\nユニットの召喚とアイテムの使い方を覚えて、オークの陣地を焼き払おう。\"")
    if stage_id == ENDLESS:
        return ("\"无尽战斗\\r\\n敌人一波比一波强。你能坚持多少波？\"",
                "\"Endless battle\\r\\nEvery wave is stronger than the last. How many can you "
                "hold?\"",
                "\"エンドレスバトル\\r\\n波はどんどん強くなる。何波耐えられるか？\"")
    n = map_position(stage_id)
    c = chapter(stage_id)
    r_cn, r_en, r_jp = region(stage_id)
    head = ("第%d章 第%d关 · %s" % (c, n, r_cn), "Chapter %d, stage %d: %s" % (c, n, r_en),
            "第%d章 ステージ%d・%s" % (c, n, r_jp))
    if stage_id in TRIALS:
        race = TRIALS[stage_id][0]
        if race == "orc":
            body = ("试炼：率领兽人作战，对抗人类叛军。", "Trial: lead the orcs against a Human rebel army.",
                    "試練：オークを率いて人間の反乱軍と戦え。")
        else:
            body = ("试炼：率领恶魔作战，对抗人类叛军。", "Trial: lead the devils against a Human rebel army.",
                    "試練：デビルを率いて人間の反乱軍と戦え。")
    elif stage_id in BOSSES:
        boss = UNIT_TEXT[BOSSES[stage_id][0]][0]
        body = ("首领战：%s镇守着这里。" % boss[0], "Boss battle: the %s guards this place." % boss[1],
                "ボス戦：%sがここを守っている。" % boss[2])
    else:
        debut = [u for u, s in ENEMY_DEBUT.items() if s == stage_id]
        if debut:
            name = UNIT_TEXT[debut[0]][0]
            body = ("新敌人：%s！" % name[0], "New enemy: the %s!" % name[1], "新たな敵：%s！" % name[2])
        else:
            body = MOODS[stage_id % len(MOODS)]
    return tuple("\"%s\\r\\n%s\"" % (h, b) for h, b in zip(head, body))


def part_names():
    """Names of the skill-part drop-outs (shown as they are, in the game's English)."""
    names = {}
    for u in UNITS:
        for part in range(3):
            names[(u.id, part)] = "%s Skill Part %d" % (UNIT_TEXT[u.id][0][1], part + 1)
    return names


def collect():
    words = {}

    def add(word_id, texts):
        if word_id in words:
            raise ValueError("word %d given twice" % word_id)
        words[word_id] = texts

    for word_id, texts in FIXED.items():
        add(word_id, texts)
    for word_id, texts in CAPTIONS.items():
        add(word_id, texts)
    for unit_id, (name, intro) in UNIT_TEXT.items():
        add(unit_name_word(unit_id), name)
        add(unit_description_word(unit_id), intro)
    for s in SKILLS:
        add(skill_description_word(s.id), SKILL_TEXT[s.id])
    for achieve_id, texts in ACHIEVEMENT_TEXT.items():
        add(2600 + achieve_id, texts)
    for stage_id in range(128):
        add(stage_description_word(stage_id), stage_text(stage_id))
    missing = [u.id for u in UNITS if u.id not in UNIT_TEXT]
    if missing:
        raise ValueError("units without names: %r" % missing)
    return words


def rows():
    words = collect()
    out = []
    for word_id in sorted(words):
        texts = words[word_id]
        for text in texts:
            if not text.strip() or any(c in text for c in "\t\r\n"):
                raise ValueError("word %d: empty text or a separator" % word_id)
        out.append([word_id, *texts])
    return out

