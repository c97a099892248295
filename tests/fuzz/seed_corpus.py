#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz corpora (tests/fuzz/corpus/<target>/seed-*):
valid examples taken from the shipped assets and from the tests' examples.
Targets whose first input byte picks what the rest is read as get that byte
here too. Run it again after an asset changes; it only (re)writes seed-* files,
so the inputs found by fuzzing stay."""
import base64
import glob
import gzip
import json
import os
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CORPUS = os.path.join(ROOT, "tests", "fuzz", "corpus")
DATA = os.path.join(ROOT, "assets", "data")


def write(target, name, content):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(content, str):
        content = content.encode("utf-8")
    with open(os.path.join(folder, "seed-" + name), "wb") as f:
        f.write(content)


def asset(name):
    with open(os.path.join(DATA, name + ".json"), "rb") as f:
        return f.read()


def gz(data):
    # mtime 0: the same bytes on every run.
    return gzip.compress(data, mtime=0)


# ---------------------------------------------------------------- resource texts

lines = set()
for path in glob.glob(os.path.join(DATA, "*.json")):
    with open(path, encoding="utf-8") as f:
        lines.update(re.findall(r'"([A-Za-z]*Resource\|[^"]*)"', f.read()))
lines = sorted(lines)
write("resource_text", "asset-lines", "\n".join(lines))
for i, line in enumerate(lines[:12]):
    write("resource_text", "line-%02d" % i, line)
write("resource_text", "costs-and-rewards",
      "CommonResource|Coin|100\nCommonResource|Coin|-40\nCommonResource|Gem|5\n"
      "ContentActiveResource|X\nCommonResource|Coin|2147483647\nCommonResource|Coin|1")

# ---------------------------------------------------------------- launch addresses


def escape(text):
    out = []
    for b in text.encode("utf-8"):
        c = chr(b)
        if c.isascii() and (c.isalnum() or c in "-_.~"):
            out.append(c)
        else:
            out.append("%%%02X" % b)
    return "".join(out)


USER = ('{"id":123456789,"first_name":"Zoé","last_name":"Baker","username":"zoe_bakes","language_code":"fr",'
        '"allows_write_to_pm":true,"photo_url":"https://t.me/i/userpic/320/zoe.svg"}')


def init_data(user=USER, auth="1700000000"):
    return ("query_id=AAHdF6IQAAAAAN0XohDhrOrc&user=" + escape(user) + "&auth_date=" + auth +
            "&signature=SIGxyz&hash=89d6079ad6762351f38c6dbbc41bb53048019256a9443988af7a48bcad16ba31"
            "&chat_instance=-8245133471289465&chat_type=sender")


def url(data=None, start=""):
    page = "https://kitchen.example/app/"
    if start:
        page += "?tgWebAppStartParam=" + start
    return page + "#tgWebAppData=" + escape(data or init_data()) + "&tgWebAppVersion=7.10&tgWebAppPlatform=android"


write("launch_url", "direct", url())
write("launch_url", "start-param", url(start="ref_42"))
write("launch_url", "empty-start", "https://kitchen.example/app/?tgWebAppStartParam=#tgWebAppData=" + escape(init_data()))
write("launch_url", "no-fragment", "https://kitchen.example/app/?tgWebAppStartParam=x")
write("launch_url", "no-launch-data", "https://kitchen.example/app/#tgWebAppVersion=7.10")
write("launch_url", "user-id-number", url(init_data('{"id":1,"first_name":"A"}', "17")))
write("launch_url", "extract", "https://k.example/#tgWebAppData=hash%3Dh%26start_param%3Ds%26auth_date%3D1%26query_id%3Dq"
      "&tgWebAppVersion=7.10")
write("launch_url", "double-escape", "https://k.example/#tgWebAppData=user%3Da%253Db")

# ---------------------------------------------------------------- base64 and gzip (first byte: mode)

record = json.dumps({"dicCommonResource": {"Coin": 250, "Gem": 3}, "lstBooster": [1, 2]}).encode()
write("base64_gzip", "base64-gzip-record", b"\x00" + base64.b64encode(gz(record)))
write("base64_gzip", "base64-text", b"\x00" + base64.b64encode("Zoé bakes".encode()))
write("base64_gzip", "base64-padded", b"\x00QQ==")
write("base64_gzip", "gzip-record", b"\x01" + gz(record))
write("base64_gzip", "gzip-two-members", b"\x01" + gz(b'{"a":') + gz(b"1}"))
write("base64_gzip", "gzip-bom", b"\x01" + gz(b"\xef\xbb\xbf" + record))
write("base64_gzip", "text", b"\x02" + record)
write("base64_gzip", "jwt", b"\x03eyJhbGciOiAiSFMyNTYiLCAidHlwIjogIkpXVCJ9."
      b"eyJleHAiOiAxNzY3MjI1NjAwLCAidGVsZWdyYW1faWQiOiA5ODc2NTQzMjEwMTJ9.")
payload = base64.urlsafe_b64encode(json.dumps({"exp": 1767225600, "iat": 1767139200, "telegram_id": "42",
                                               "sub": "u1"}).encode()).rstrip(b"=")
write("base64_gzip", "jwt-claims", b"\x03eyJhbGciOiJIUzI1NiJ9." + payload + b".c2ln")

# ---------------------------------------------------------------- backend replies (first byte: record)

REPLIES = [
    (0, "login-telegram", {"code": 200, "status": True, "success": True, "message": None,
                           "data": {"access_token": "t"}}),
    (1, "login", {"status": True, "data": {"access_token": "t"}}),
    (2, "telegram-user", {"code": 200, "data": {"avatarUrl": "a", "created_at": 17, "first_name": "Zoé",
                                                 "points": 5, "ref_code": "abc", "ref_count": 2,
                                                 "telegram_id": "42", "username": "zoe"}}),
    (3, "user-info", {"success": True, "data": {"id": "u1", "displayName": "Bo", "avatar": "a2", "createdAt": 5,
                                                "updatedAt": "x", "wallet": [{"symbol": "Coin", "amount": 12}]}}),
    (4, "invoice-links", {"code": 200, "data": {"invoiceLinks": {"gem_1": "https://t.me/$abc"}}}),
    (5, "iap-history", {"success": True, "data": [{"id": "p", "shopId": "gem", "price": 5, "processAt": 17,
                                                   "status": 2}], "page": {"total": 1, "currentPage": 1,
                                                                           "pages": 1}}),
    (6, "leaderboard-history", {"code": 200, "data": {"1": 4, "12": 1}}),
    (7, "leaderboard", {"code": 200, "data": {"ranking": [
        {"info": {"displayName": "B", "avatar": None}, "currentRank": 2, "currentScore": 50},
        {"info": {"displayName": "A", "avatar": "x"}, "currentRank": 1, "currentScore": 90}],
        "season": {"startTime": 1, "endTime": 4102444800, "currentSeason": 3},
        "currentRanking": {"currentRank": 2, "currentScore": 50}}}),
    (8, "common-data", {"code": 200, "data": {"code": 200, "key": "k", "data": None}}),
    (9, "client-config", {"success": True, "data": {"a": "1", "b": "two"}}),
    (10, "maintenance", {"code": 200, "data": {"appMaintain": True, "from": 1, "to": 2, "message": "soon"}}),
    (11, "partner-quests", {"status": True, "referrals": [{"link": "l", "iconUrl": "i", "title": "t",
                                                           "status": False}]}),
    (12, "friend-referral", {"code": 200, "currentRef": 3, "claimedRef": 1, "nextTimeReset": 99,
                             "questItems": [{"refCount": 1}, {"refCount": 5}]}),
]
for index, name, reply in REPLIES:
    write("backend_reply", name, bytes([index]) + json.dumps(reply, ensure_ascii=False).encode())
write("backend_reply", "envelope-failed", b"\x00" + b'{"code":500,"message":"no"}')
write("backend_reply", "envelope-wrong-types", b"\x00" + b'{"code":"200"}')
write("backend_reply", "not-an-object", b"\x00[1,2]")

# ---------------------------------------------------------------- rich text (first byte: wrapping width / 4)

RICH = [
    "<color=#FF0000>ab</color>c",
    "Tap <b>here</b> to <i>cook</i>!",
    "<size=48>Big</size> <size=50%>half</size> <size=+4>more</size><size=-2>less</size>",
    "Coins: <sprite name=\"Coin\">x100 <sprite=3> <sprite name=Gem tint=1>",
    "<color=red>red <color=#0f0a>green</color> back</color> <COLOR=\"#12345678\">q</color>",
    "a < b > c <unknown> </b> <color=#xyz>shown</color>",
    "Zoé 中文 ภาษาไทย हिन्दी <b><i>both</i></b>",
    "<size=40px>px</size> <sprite>no</sprite>",
]
for i, text in enumerate(RICH):
    write("rich_text", "text-%d" % i, bytes([40 + 20 * i]) + text.encode())

# ---------------------------------------------------------------- skeleton data

for path in sorted(glob.glob(os.path.join(DATA, "skeletons", "**", "*.json"), recursive=True)):
    rel = os.path.relpath(path, os.path.join(DATA, "skeletons")).replace(os.sep, "-")
    with open(path, "rb") as f:
        write("skeleton_data", rel, f.read())

# ---------------------------------------------------------------- configuration assets (first byte: asset)

CONFIG = ["DataIAP", "DataAchievement", "DataDailyQuest", "DataDailyAds", "DataBurgerUpgrade", "DataBurgerDayConfig",
          "DataBooster", "DataBurgerIngredient", "DataBurgerConvensation", "DataBurgerDecoration", "DataCustomer",
          "DataCustomerEmotion", "DataConvensation", "DataFx", "DataSprites", "DataGamePrefabs", "DataSoundEffect",
          "BackendSettings", "BuildVersion", "DataBurgerKitchen", "DataDailyLogin", "DataInviteFriend",
          "DataLeaderboard", "DataLuckyWheel", "DataPartnerReferal"]
for i, name in enumerate(CONFIG):
    write("config_asset", name, bytes([i]) + asset(name))
# 25: the partner list as the remote configuration sends it (base64 gzip of the list).
partners = json.loads(asset("DataPartnerReferal")).get("lstConfigs", [])
write("config_asset", "partner-remote-config",
      b"\x19" + base64.b64encode(gz(json.dumps(partners).encode())))
write("config_asset", "partner-remote-config-not-a-list", b"\x19" + base64.b64encode(gz(b'{"url":1}')))

# ---------------------------------------------------------------- burger dish texts

DISHES = [
    "Burger: [BeefPatty, Cheese] Drink:[Coca] SideDish: [ FrenchFries,,Ketchup ]",
    "Burger: [BeefPatty] Salad: [Lettuce]",
    "Drink: [Lemonade]",
    "Burger: [BeefPatty, Lettuce, Tomato, Cheese, BeefPatty]",
    "SideDish: [FrenchFries] SideDish: [FrenchFries]",
    "no dish here",
]
for i, text in enumerate(DISHES):
    write("burger_dish", "text-%d" % i, text)

# ---------------------------------------------------------------- pizza data (first byte: asset or record)

PIZZA = ["DataPizzaTutorial", "DataPizzaConvensation", "DataPizzaBooster", "DataPizzaIngredient", "DataPizzaCustomer"]
for i, name in enumerate(PIZZA):
    write("pizza_data", name, bytes([i]) + asset(name))
write("pizza_data", "record-pizza-empty", b"\x05{}")
write("pizza_data", "record-booster-empty", b"\x06{}")
write("pizza_data", "record-tutorial-empty", b"\x07{}")
write("pizza_data", "record-not-json", b"\x05{\"lstUnlockedIngredient\":[")
write("pizza_data", "record-pizza", b"\x05" + json.dumps({
    "lstUnlockedIngredient": ["TomatoSauce", "Cheese"], "dicPizzaDough": {"0": True, "1": False},
    "pendingDough": 2, "nextPizzaRefill": 1767225600, "totalPizzaMade": 12, "halfHalfUnlocked": True,
    "boosterPromoted": False}).encode())
write("pizza_data", "record-booster", b"\x06" + json.dumps({
    "dicExpireBooster": {"FastBake": 1767225600, "AutoToping": 3}, "dicActivedBooster": {}}).encode())
write("pizza_data", "record-tutorial", b"\x07" + json.dumps({"tutFirstJoin": True, "tutCut": True}).encode())

# ---------------------------------------------------------------- launch options (NUL between arguments)

OPTIONS = [
    ["--headless", "--frames", "120", "--seed", "7", "--size", "540x960"],
    ["--screenshot", "out.png", "--scene", "Burger Scene", "--data-dir", "/tmp/d", "--assets", "assets"],
    ["--frames", "2147483648", "--size", "0x10"],
    ["--help", "-h", "--unknown", "x"],
    ["--seed", "-1", "--scene", ""],
    ["--frames"],
]
for i, args in enumerate(OPTIONS):
    write("launch_options", "args-%d" % i, "\0".join(args))

# ---------------------------------------------------------------- CSV (first byte: mode)

with open(os.path.join(ROOT, "assets", "localization", "Localization.csv"), "rb") as f:
    table = f.read()
# The header and a slice of rows keep the seed small.
write("csv", "localization", b"\x00" + b"\n".join(table.split(b"\n")[:40]))
write("csv", "quotes", b"\x00Key,English,French\n"
      b"a,\"one, two\",\"un \"\"deux\"\"\"\n"
      b"b,\"line\nbreak\",\"\"\n"
      b"c,\"open\nd,x,y\n"
      b"e,\"mid\"dle,z\r\n"
      b"\"f\",\"ends with two \"\"\"\"\",\"\"\"\"\n")
write("csv", "bad-header", b"\x00English,Key\nk,v\n")
write("csv", "semicolon", b"\x01a;\"b;c\";d\n1;2;3\n")
write("csv", "tab", b"\x05a\t\"b\tc\"\n")
write("csv", "written-table", b"\x02Key\x1fEnglish\x1eq\x1f\"\x1eqq\x1f\"\"\x1ecomma\x1fa,b\x1elf\x1fa\nb\x1eend\x1fsay \"hi\"")
write("csv", "term-file", b"\x03[Menu]Main/Play = Play // the play button\nSettings\\Sound\\On = On\nbad line\n"
      b"Multi = a<\\n>b\r\nx[*]y[ln]z[*]w")

# ---------------------------------------------------------------- saved records (first byte: record type)

RECORDS = [
    (0, "game-setting", {"dicGameSetting": {"Sound": True, "Music": False, "Vibrate": True}}),
    (1, "player-info", {"languageCode": "fr", "dicLevelTry": {"1": 3, "2": 1}, "dicOrderTry": {"4": 2},
                        "lstFirstAction": ["OpenShop"], "showRating": True, "winStreak": 4,
                        "freeIngredientPromote": False}),
    (2, "timer", {"nextDay": 1767225600, "nextWeek": 1767744000, "nextMonth": 1769904000,
                  "nextFreeEnergy": 1767139500}),
    (3, "achievement", {"dicAchivementProgress": {"ServeCustomer": 120}, "dicRewardedId": {"ServeCustomer": 2}}),
    (4, "daily-quest", {"lstQuestToday": [], "dicQuestProgress": {"q1": 3}, "lstQuestClaimed": ["q0"]}),
    (5, "ads", {"dicAdsCooldown": {}, "dicAdsLimit": {"Shop": 2}, "dicAdsWatched": {"Shop": 1},
                "rewardAdsWatched": 3, "interAdsWatched": 1}),
    (6, "iap", {"dicPackBought": {"gem_1": 2}, "dicPlacement": {"gem_1": "Shop"},
                "lstGrantedTransaction": ["t-1", "t-2"]}),
    (7, "player-resource", {"dicCommonResource": {"Coin": 2500, "Gem": 30, "Energy": 5},
                            "dicExpireableResource": {"InfiniteEnergy": 1767139200},
                            "dicContentActiveResource": {"RemoveAds": True}, "dicBoosterResource": {"1": 2}}),
    (7, "player-resource-out-of-range", {"dicCommonResource": {"Coin": 3000000000, "Gem": -3000000000}}),
    (8, "burger-booster", {"dicBoosterActive": {}, "lstBoosterOn": ["DoubleCoin"], "nextPromotion": 1767139200}),
    (9, "burger-decoration", {"dicDecorUnlocked": {"Table": [0, 1]}, "dicCurrentDecoration": {"Table": 1}}),
    (10, "burger-ingredient", {"lstUnlockedIngredient": ["BeefPatty", "Cheese"], "lstUnlockRecipe": [],
                               "dicAdsUnlocked": {"Tomato": 1767139200}, "promoteDelay": 2}),
    (11, "burger-upgrade", {"lstUpgradePurchased": ["Grill_1", "Fryer_2"]}),
    (12, "daily-login", {"validRewardId": 3, "rewardedId": 2}),
    (13, "friend-invite", {"rewardedId": 1, "lastInvited": 4}),
    (14, "lucky-wheel", {"nextFreeSpin": "1767139200", "todaySpin": 1, "totalSpin": 9}),
    (15, "mailbox", {"lstMails": [{"id": "6f1c2e4a-0b7d-4c1e-9a55-3d2f8e7b6a10", "timeReceived": 1767139200,
                                   "title": "mail_title", "desc": "mail_desc", "isRead": False,
                                   "lstRewards": ["CommonResource|Coin|100"]}]}),
    (16, "partner-referral", {"lstPartnerClaimed": ["partner_a"]}),
    (17, "leaderboard", {"lstSeasonRewarded": [1, 2], "seasonScore": 40, "totalScore": 900, "currentSeason": 3}),
    (18, "burger-tutorial", {"dicTut": {"CookingActive": True, "Unknown": False}}),
]
for index, name, record in RECORDS:
    write("saved_record", name, bytes([index]) + json.dumps(record, ensure_ascii=False).encode())
for index in range(19):
    write("saved_record", "empty-%02d" % index, bytes([index]) + b"{}")
write("saved_record", "not-json", b"\x07{\"dicCommonResource\":{\"Coin\":")
write("saved_record", "wrong-type", b"\x07{\"dicCommonResource\":[1,2]}")
write("saved_record", "nul-bytes", b"\x0f{\"lstMails\":[{\"title\":\"a\\u0000b\"}]}\x00")
