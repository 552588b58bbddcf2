# Writes the play interface template (assets/Prefabs/Canvas.json) and the flying coin template.
# Run: python3 tools/uigen/canvas.py
import json, os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
S = "UISprites/"

def rt(anchor=(0.5,0.5), pos=(0,0), size=(100,100), amin=None, amax=None, pivot=(0.5,0.5)):
    a0 = list(amin or anchor); a1 = list(amax or anchor)
    return {"type":"RectTransform","anchorMin":a0,"anchorMax":a1,"pivot":list(pivot),
            "anchoredPosition":list(pos),"sizeDelta":list(size)}
def full():
    return rt(amin=(0,0), amax=(1,1), size=(0,0))
def img(sprite=None, color=None, raycast=True):
    c = {"type":"Image"}
    if sprite: c["sprite"] = S+sprite.replace(".png","")
    if color: c["color"] = color
    if not raycast: c["raycastTarget"] = False
    return c
def text(t, size=36, color="#ffffff", align="MiddleCenter"):
    return {"type":"Text","text":t,"fontSize":size,"color":color,"alignment":align,"raycastTarget":False,
            "horizontalOverflow":"Overflow"}
def button(calls):
    return {"type":"Button","onClick":[dict(target=t, component=c, method=m, **extra) for (t,c,m,*rest) in calls for extra in [rest[0] if rest else {}]]}
def obj(name, comps, children=None, active=True):
    o = {"name":name}
    if not active: o["active"] = False
    o["components"] = comps
    if children: o["children"] = children
    return o
def label(t, size=36, color="#ffffff"):
    return obj("Label", [full(), text(t, size, color)])

POP = {"type":"UIAnimation","animationType":"LocalScale","targetV3":[1,1,1],
       "animationCurveShow":{"keys":[[0,0,0,0],[0.18,1.12,0,0],[0.3,1,0,0]]},
       "animationCurveHide":{"keys":[[0,1,0,0],[0.2,0,0,0]]}}
SLIDE_UP = {"type":"UIAnimation","animationType":"LocalPositon","initialV3":[0,0,0],"targetV3":[0,-300,0],
       "animationCurveShow":{"keys":[[0,-1,0,0],[0.25,0,0,0]]}}

def fullscreen_dim(name, comps, children, active=False, alpha=0.6):
    return obj(name, [full(), img(color=[0,0,0,alpha])] + comps, children, active)

C = "Canvas/"

# --- What a player meets first: the top bar's backing, pause, the first-run hand, accessibility ---
def topbar_backing():
    # A dim band: the HUD reads as one bar, and room edges behind it no longer look like its lines.
    return img(color=[0.04,0.05,0.09,0.72], raycast=False)

def pause_button():
    return obj("PauseButton", [rt((1,1), (-70,-250), (88,88)), img("icon_pause.png"),
        button([(C+"PausePanel","PausePanel","Pause")])])

def pause_panel():
    return obj("PausePanel", [full(), {"type":"PausePanel","panel":C+"PausePanel/Screen"}], [
        obj("Screen", [full(), img(color=[0,0,0,0.65])], [
            obj("Box", [rt((0.5,0.5), (0,0), (560,460)), img("panel.png"), POP], [
                obj("Title", [rt((0.5,1), (0,-80), (520,90)), text("Paused", 60, "#ffffff")]),
                obj("Hint", [rt((0.5,0.5), (0,30), (500,70)), text("The creatures wait for you.", 32, "#d9dde4")]),
                obj("ResumeButton", [rt((0.5,0), (0,90), (360,130)), img("button_green.png"),
                    button([(C+"PausePanel","PausePanel","Resume")])], [
                    obj("Icon", [rt((0,0.5), (64,6), (80,80)), img("icon_play.png", raycast=False)]),
                    obj("Label", [rt((0.5,0.5), (40,6), (220,80)), text("Resume", 48)]),
                ]),
            ]),
        ], active=False),
    ])

def first_run_guide():
    # The hint line is the HUD's tip; the hand shows the gesture under it.
    return obj("FirstRunGuide", [full(), {"type":"FirstRunGuide","playUI":"Canvas","hand":C+"FirstRunGuide/Hand"}], [
        obj("Hand", [rt((0,0), (360,520), (150,150), pivot=(0.3,0.9)), img("hint_hand.png", raycast=False)], active=False),
    ])

def slider_row(name, y, label_text):
    base = C+"SettingsPanel/Box/"+name+"/Slider"
    return obj(name, [rt((0.5,0.5), (0,y), (540,64))], [
        obj("Label", [rt((0,0.5), (120,0), (230,60)), text(label_text, 32)]),
        obj("Slider", [rt((1,0.5), (-150,0), (260,36)), img("bar_back.png"),
            {"type":"Slider","fillRect":base+"/Fill","handleRect":base+"/Handle","value":1}], [
            obj("Fill", [rt(amin=(0,0), amax=(1,1), size=(0,0)), img("bar_fill.png", raycast=False)]),
            obj("Handle", [rt((1,0.5), (0,0), (52,52)), img("joystick_knob.png", raycast=False)]),
        ]),
    ])

def small_switch_row(name, y, label_text, toggle):
    path = C+"SettingsPanel/Box/"+name+"/Switch"
    return obj(name, [rt((0.5,0.5), (0,y), (540,64))], [
        obj("Label", [rt((0,0.5), (170,0), (290,60)), text(label_text, 32)]),
        obj("Switch", [rt((1,0.5), (-80,0), (120,60)), img("switch_on.png"),
            {"type":"Switch","spOn":S+"switch_on","spOff":S+"switch_off"},
            button([(path,"Switch","Toggle"), (C+"SettingsPanel","SettingsUI",toggle)])]),
    ])

def haptic_strength_row(y):
    return obj("HapticStrength", [rt((0.5,0.5), (0,y), (540,64))], [
        obj("Label", [rt((0,0.5), (150,0), (290,60)), text("Vibration", 32)]),
        obj("Button", [rt((1,0.5), (-80,0), (140,60)), img("button_blue.png"),
            button([(C+"SettingsPanel","SettingsUI","CycleHapticStrength")])], [
            obj("Label", [full(), text("Full", 30)]),
        ]),
    ])

def settings_panel():
    box = C+"SettingsPanel/Box/"
    return fullscreen_dim("SettingsPanel", [{"type":"SettingsUI",
        "audioSwitch":box+"Audio/Switch", "hapticsSwitch":box+"Haptics/Switch",
        "sfxSlider":box+"SoundEffects/Slider", "musicSlider":box+"Music/Slider",
        "hapticStrengthText":box+"HapticStrength/Button/Label",
        "reducedMotionSwitch":box+"ReducedMotion/Switch", "largeTextSwitch":box+"LargerText/Switch",
        "colorBlindSwitch":box+"ColorBlind/Switch"}], [
        obj("Box", [rt((0.5,0.5), (0,0), (620,750)), img("panel.png"), POP], [
            obj("Title", [rt((0.5,1), (0,-70), (500,80)), text("Settings", 50)]),
            compact_switch_row("Audio", 220, "icon_audio.png", "ToggleAudio"),
            compact_switch_row("Haptics", 140, "icon_haptics.png", "ToggleHaptics"),
            slider_row("SoundEffects", 66, "Effects"),
            slider_row("Music", 0, "Music"),
            haptic_strength_row(-66),
            small_switch_row("ReducedMotion", -132, "Reduced motion", "ToggleReducedMotion"),
            small_switch_row("LargerText", -198, "Larger text", "ToggleLargeText"),
            small_switch_row("ColorBlind", -264, "Colour-blind", "ToggleColorBlind"),
            obj("CloseButton", [rt((1,1), (-30,-30), (88,88)), img("icon_close.png"),
                button([(C+"SettingsPanel","SettingsUI","Hide")])]),
        ]),
    ])

def compact_switch_row(name, y, icon, toggle):
    row = switch_row(name, y, icon, toggle)
    row["components"][0]["sizeDelta"] = [540, 80]
    row["children"][0]["components"][0]["sizeDelta"] = [72, 72]
    row["children"][1]["components"][0]["anchoredPosition"] = [-40, 0]
    row["children"][2]["components"][0]["sizeDelta"] = [120, 60]
    row["children"][2]["components"][0]["anchoredPosition"] = [-80, 0]
    return row
top = obj("TopBar", [rt(amin=(0,1), amax=(1,1), pivot=(0.5,1), size=(0,130)), topbar_backing()], [
    obj("CoinBox", [rt((0,0.5), (130,0), (220,72)), img("toast.png", raycast=False)], [
        obj("CoinIcon", [rt((0,0.5), (38,0), (60,60)), img("coin.png", raycast=False)]),
        obj("CoinText", [rt((0,0.5), (130,0), (140,60)), text("0", 36, "#ffe27a", "MiddleCenter")]),
    ]),
    # Centred between the coin box and the settings button, so "Special Level" clears both.
    obj("LevelText", [rt((0.5,0.5), (60,0), (340,70)), text("Level 1", 40, "#ffffff")]),
    obj("SettingsButton", [rt((1,0.5), (-70,0), (96,96)), img("icon_settings.png"),
        button([("Canvas","LevelActions","ShowSettings")])]),
])

tip = obj("TipText", [rt((0.5,0.5), (0,300), (640,70)), text("Find the creature!", 40, "#ffffff")], active=False)

start = obj("StartButton", [rt((0.5,0), (0,300), (360,150)), img("button_green.png"),
    button([("Canvas","LevelActions","GameStartClick")]), POP], [label("START", 56)])
shop_btn = obj("ShopButton", [rt((0,0), (110,320), (120,120)), img("icon_shop.png"),
    button([("Canvas","PlayUI","ShowShopPanel")])], active=False)
manual_btn = obj("ManualButton", [rt((1,0), (-110,320), (120,120)), img("icon_manual.png"),
    button([("Canvas","PlayUI","ShowManualPanel")])], active=False)
next_btn = obj("NextButton", [rt((0.5,0), (0,180), (300,120)), img("button_blue.png"), button([])], [label("NEXT", 48)], active=False)
excl = obj("Exclamatory", [rt((0.5,0.5), (0,200), (96,96)), img("warning.png", raycast=False)], active=False)

progress = obj("ProgressPanel", [rt((0.5,1), (0,-175), (520,40)), img("bar_back.png", raycast=False), {"type":"ProgressPanel"}], [
    obj("Fill", [rt(amin=(0,0), amax=(0.5,1), size=(0,0)), img("bar_fill.png", raycast=False)]),
])

rocker = obj("Rocker", [full(), {"type":"RockerPanel","panel":C+"Rocker/Panel","rocker":C+"Rocker/Panel/Bg/Knob","rockerBg":C+"Rocker/Panel/Bg"}], [
    obj("Panel", [full()], [
        obj("Bg", [rt((0,0), (200,200), (192,192)), img("joystick_base.png", raycast=False)], [
            obj("Knob", [rt((0.5,0.5), (0,0), (96,96)), img("joystick_knob.png", raycast=False)]),
        ]),
    ], active=False),
])

indicator = obj("Indicator", [rt((0,0), (360,640), (110,110)), img("toast.png", color=[1,1,1,1], raycast=False)], [
    obj("Pivot", [rt((0.5,0.5), (0,0), (100,100))], [
        obj("Arrow", [rt((0.5,0.5), (0,0), (84,84)), img("arrow.png", raycast=False)]),
    ]),
], active=False)

victory = obj("Victory", [rt((0.5,0.5), (0,40), (600,720)), img("panel.png"), POP], [
    obj("Title", [rt((0.5,1), (0,-80), (560,90)), text("VICTORY!", 68, "#ffe066")]),
    obj("Stars", [rt((0.5,1), (0,-200), (420,120))], [
        obj("Star1", [rt((0,0.5), (60,-10), (110,110)), img("star.png", raycast=False)]),
        obj("Star2", [rt((0.5,0.5), (0,10), (130,130)), img("star.png", raycast=False)]),
        obj("Star3", [rt((1,0.5), (-60,-10), (110,110)), img("star.png", raycast=False)]),
    ]),
    obj("Reward", [rt((0.5,0.5), (0,10), (400,90))], [
        obj("Coin", [rt((0,0.5), (80,0), (80,80)), img("coin.png", raycast=False)]),
        obj("MoneyText", [rt((0.5,0.5), (40,0), (240,80)), text("0", 64, "#ffe27a")]),
    ]),
    obj("AdButton", [rt((0.5,0), (0,230), (440,140)), img("button_orange.png"),
        button([(C+"SettlementPanel","SettlementPanel","AdButtonMoney")])], [
        obj("Icon", [rt((0,0.5), (70,6), (84,84)), img("icon_video.png", raycast=False)]),
        obj("AdMoneyText", [rt((0.5,0.5), (40,6), (260,80)), text("0", 52, "#ffffff")]),
    ]),
    obj("CollectButton", [rt((0.5,0), (0,90), (300,110)), img("button_green.png"),
        button([(C+"SettlementPanel","SettlementPanel","AddMoney"), ("Canvas","LevelActions","NextLevel")])],
        [label("Collect", 44)]),
])

fail = obj("Fail", [rt((0.5,0.5), (0,40), (600,560)), img("panel.png"), {"type":"ResultUI",
        "retryButton":C+"SettlementPanel/Fail/RetryButton"}, POP], [
    obj("Title", [rt((0.5,1), (0,-90), (560,90)), text("IT GOT YOU!", 64, "#ff7d7d")]),
    obj("Hint", [rt((0.5,0.5), (0,30), (520,70)), text("Find it faster next time", 34, "#d9dde4")]),
    obj("RetryButton", [rt((0.5,0), (0,100), (340,130)), img("button_blue.png"),
        button([(C+"SettlementPanel/Fail","ResultUI","Retry")])], [
        obj("Icon", [rt((0,0.5), (60,6), (80,80)), img("icon_retry.png", raycast=False)]),
        obj("Label", [rt((0.5,0.5), (40,6), (200,80)), text("Retry", 48)]),
    ]),
], active=False)

settlement = fullscreen_dim("SettlementPanel", [{"type":"SettlementPanel",
    "victoryPanel":C+"SettlementPanel/Victory", "failPanel":C+"SettlementPanel/Fail",
    "AdButton":C+"SettlementPanel/Victory/AdButton",
    "moneyText":C+"SettlementPanel/Victory/Reward/MoneyText",
    "adMoneyText":C+"SettlementPanel/Victory/AdButton/AdMoneyText"}], [
    dict(victory, active=False), fail])

reward = obj("RewardPanel", [full(), {"type":"RewardPanel","panel":C+"RewardPanel/Panel"}], [
    obj("Panel", [full(), img(color=[0,0,0,0.55])], [
        obj("Box", [rt((0.5,0.5), (0,-120), (600,520)), img("panel.png"), POP], [
            obj("Title", [rt((0.5,1), (0,-80), (560,90)), text("Special Level", 60, "#ffe066")]),
            obj("Hint", [rt((0.5,0.5), (0,40), (540,110)), text("Watch a video to play it\nwith a special weapon!", 34, "#ffffff")]),
            obj("AdButton", [rt((0.5,0), (0,90), (400,130)), img("button_orange.png"),
                button([(C+"RewardPanel","RewardPanel","Ad")])], [
                obj("Icon", [rt((0,0.5), (70,6), (80,80)), img("icon_video.png", raycast=False)]),
                obj("Label", [rt((0.5,0.5), (40,6), (240,80)), text("Play", 50)]),
            ]),
        ]),
    ], active=False),
])

unlock = fullscreen_dim("UnlockPanel", [{"type":"UnlockPanel"}], [
    obj("Box", [rt((0.5,0.5), (0,0), (600,520)), img("panel.png"), POP], [
        obj("Title", [rt((0.5,1), (0,-80), (560,90)), text("Great job!", 60, "#6be38f")]),
        obj("Hint", [rt((0.5,0.5), (0,40), (540,110)), text("Your coins are in the bank.", 34, "#ffffff")]),
        obj("ContinueButton", [rt((0.5,0), (0,90), (360,130)), img("button_green.png"),
            button([("Canvas","LevelActions","NextLevel")])], [label("Next level", 46)]),
    ]),
])

def switch_row(name, y, icon, toggle):
    return obj(name, [rt((0.5,0.5), (0,y), (480,110))], [
        obj("Icon", [rt((0,0.5), (60,0), (96,96)), img(icon, raycast=False)]),
        obj("Label", [rt((0.5,0.5), (-20,0), (200,70)), text(name, 40)]),
        obj("Switch", [rt((1,0.5), (-90,0), (160,80)), img("switch_on.png"),
            {"type":"Switch","spOn":S+"switch_on","spOff":S+"switch_off"},
            button([(C+"SettingsPanel/Box/"+name+"/Switch","Switch","Toggle"), (C+"SettingsPanel","SettingsUI",toggle)])]),
    ])

settings = settings_panel()

def simple_panel(name, comp, title, hint):
    return fullscreen_dim(name, [{"type":comp}], [
        obj("Box", [rt((0.5,0.5), (0,0), (640,900)), img("panel.png"), POP], [
            obj("Title", [rt((0.5,1), (0,-80), (560,90)), text(title, 56)]),
            obj("Hint", [rt((0.5,0.5), (0,0), (560,120)), text(hint, 32, "#d9dde4")]),
            obj("CloseButton", [rt((1,1), (-20,-20), (96,96)), img("icon_close.png"),
                button([(C+name, comp, "HidePanel")])]),
        ]),
    ], alpha=0.7)

shop = simple_panel("ShopPanel", "ShopPanel", "Weapon Shop", "New weapons arrive soon.")
manual = simple_panel("ManualPanel", "ManualPanel", "Creature Manual", "Creatures you meet appear here.")

toast = obj("Toast", [rt((0.5,0.5), (0,-380), (620,90)), img("toast.png", raycast=False),
    {"type":"CanvasGroup","alpha":0,"blocksRaycasts":False},
    {"type":"Toast","cg":C+"Toast","toastText":C+"Toast/Text"}], [
    obj("Text", [full(), text("", 34, "#ffffff")]),
], active=False)

canvas = obj("Canvas", [full(),
    {"type":"Canvas","referenceResolution":[720,1280],"matchWidthOrHeight":0.5,"expand":True,"sortingOrder":0},
    {"type":"PlayUI",
     "tipText":C+"TipText","coinText":C+"TopBar/CoinBox/CoinText","levelText":C+"TopBar/LevelText",
     "moneyIcon":C+"TopBar/CoinBox/CoinIcon","exclamatoryImage":C+"Exclamatory",
     "nextButton":C+"NextButton","startButton":C+"StartButton","shopButton":C+"ShopButton",
     "manualButton":C+"ManualButton","rockerPanel":C+"HuntHud/Rocker","settlementPanel":C+"SettlementPanel",
     "manualPanel":C+"ManualPanel","shopPanel":C+"ShopPanel","unlockPanel":C+"UnlockPanel",
     "progressPanel":C+"ProgressPanel"},
    {"type":"LevelActions"}, {"type":"AccessibilityLook"}],
    [{"prefab":"Prefabs/HuntHud"}, top, tip, progress, start, shop_btn, manual_btn, next_btn, excl,
     first_run_guide(), pause_button(),
     reward, settlement, unlock, settings, shop, manual, pause_panel(), toast])

def dump(doc, path):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")

dump({"objects":[canvas]}, ROOT + "/assets/Prefabs/Canvas.json")
fly = obj("FlyCoin", [rt((0.5,0.5), (0,0), (56,56)), img("coin.png", raycast=False), {"type":"FlyCoin","range":100}])
dump({"objects":[fly]}, ROOT + "/assets/Prefabs/FlyCoin.json")
