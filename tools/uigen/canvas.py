# Writes the play interface template (assets/Prefabs/Canvas.json) and the flying coin template.
# Run: python3 tools/uigen/canvas.py
import json, os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
S = "UISprites/"
# A label whose text is an English entry of the string table shows that entry, in the player's
# language; other texts (numbers the code replaces, the debug panel) stay as written.
with open(os.path.join(ROOT, "assets", "Strings", "en.json")) as f:
    STRING_IDS = {t: i for i, t in json.load(f)["strings"].items()}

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
    c = {"type":"Text","text":t,"fontSize":size,"color":color,"alignment":align,"raycastTarget":False,
         "horizontalOverflow":"Overflow"}
    if t in STRING_IDS: c.update(text="", textId=STRING_IDS[t])
    return c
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
    return obj("PauseButton", [rt((1,1), (-70,-285), (88,88)), img("icon_pause.png"),
        button([(C+"PausePanel","PausePanel","Pause")])])

def pause_panel():
    return obj("PausePanel", [full(), {"type":"PausePanel","panel":C+"PausePanel/Screen"}], [
        obj("Screen", [full(), img(color=[0,0,0,0.65])], [
            obj("Box", [rt((0.5,0.5), (0,0), (660,500)), img("panel.png"), POP], [
                obj("Title", [rt((0.5,1), (0,-100), (520,90)), text("Paused", 60, "#ffffff")]),
                obj("Hint", [rt((0.5,0.5), (0,30), (540,70)), text("The creatures wait for you.", 32, "#d9dde4")]),
                obj("ResumeButton", [rt((0.5,0), (0,125), (380,130)), img("button_green.png"),
                    button([(C+"PausePanel","PausePanel","Resume")])], [
                    obj("Icon", [rt((0,0.5), (64,6), (80,80)), img("icon_play.png", raycast=False)]),
                    obj("Label", [rt((0.5,0.5), (46,6), (250,80)), text("Resume", 48)]),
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
        obj("Label", [rt((0,0.5), (170,0), (320,60)), text(label_text, 32)]),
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

def language_row(y):
    # The button names the language in itself, or says the system's is followed; a tap moves on.
    return obj("Language", [rt((0.5,0.5), (0,y), (540,64))], [
        obj("Label", [rt((0,0.5), (150,0), (290,60)), text("Language", 32)]),
        obj("Button", [rt((1,0.5), (-100,0), (180,60)), img("button_blue.png"),
            button([(C+"SettingsPanel","SettingsUI","NextLanguage")])], [
            obj("Label", [full(), text("System", 30)]),
        ]),
    ])

def settings_panel():
    box = C+"SettingsPanel/Box/"
    return fullscreen_dim("SettingsPanel", [{"type":"SettingsUI",
        "audioSwitch":box+"Audio/Switch", "hapticsSwitch":box+"Haptics/Switch",
        "audioIcon":box+"Audio/Icon", "audioOnSprite":S+"icon_audio", "audioOffSprite":S+"icon_audio_off",
        "sfxSlider":box+"SoundEffects/Slider", "musicSlider":box+"Music/Slider",
        "hapticStrengthText":box+"HapticStrength/Button/Label",
        "reducedMotionSwitch":box+"ReducedMotion/Switch", "largeTextSwitch":box+"LargerText/Switch",
        "colorBlindSwitch":box+"ColorBlind/Switch", "languageText":box+"Language/Button/Label"}], [
        obj("Box", [rt((0.5,0.5), (0,0), (700,900)), {"type":"Image","sprite":S+"panel","imageType":"Sliced"}, POP], [
            obj("Title", [rt((0.5,1), (0,-150), (500,80)), text("Settings", 50)]),
            compact_switch_row("Audio", 190, "icon_audio.png", "ToggleAudio"),
            compact_switch_row("Haptics", 110, "icon_haptics.png", "ToggleHaptics"),
            slider_row("SoundEffects", 36, "Effects"),
            slider_row("Music", -30, "Music"),
            haptic_strength_row(-96),
            small_switch_row("ReducedMotion", -162, "Reduced motion", "ToggleReducedMotion"),
            small_switch_row("LargerText", -228, "Larger text", "ToggleLargeText"),
            small_switch_row("ColorBlind", -294, "Colour-blind", "ToggleColorBlind"),
            language_row(-360),
            obj("CloseButton", [rt((1,1), (-40,-30), (88,88)), img("icon_close.png"),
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
        obj("CoinText", [rt((0,0.5), (130,0), (140,60)), text("0", 36, "#ffe27a", "MiddleCenter"),
            {"type":"Animator","controller":"Anim/CoinText","enabled":False}]),
    ]),
    # Centred between the coin box and the settings button, so "Special Level" clears both.
    obj("LevelText", [rt((0.5,0.5), (60,0), (340,70)), text("Level 1", 40, "#ffffff")]),
    obj("SettingsButton", [rt((1,0.5), (-70,0), (96,96)), img("icon_settings.png"),
        button([("Canvas","LevelActions","ShowSettings")])]),
])

tip = obj("TipText", [rt((0.5,0.5), (0,280), (640,70)), text("Find the creature!", 40, "#ffffff")], active=False)

start = obj("StartButton", [rt((0.5,0), (0,300), (360,150)), img("button_green.png"),
    button([("Canvas","LevelActions","GameStartClick")]), POP], [label("START", 56)])
shop_btn = obj("ShopButton", [rt((0,0), (110,320), (120,120)), img("icon_shop.png"),
    button([("Canvas","PlayUI","ShowShopPanel")])], active=False)
manual_btn = obj("ManualButton", [rt((1,0), (-110,320), (120,120)), img("icon_manual.png"),
    button([("Canvas","PlayUI","ShowManualPanel")])], active=False)
next_btn = obj("NextButton", [rt((0.5,0), (0,180), (300,120)), img("button_blue.png"), button([])], [label("NEXT", 48)], active=False)
# The warning before a loss: a ring round the creature and its seconds left (placed by the code).
attack_warning = obj("AttackWarning", [full(), {"type":"AttackWarning",
        "ring":C+"AttackWarning/Ring", "countdown":C+"AttackWarning/Countdown"}], [
    obj("Ring", [rt((0,0), (0,0), (170,170)), img("warning_ring.png", raycast=False)], active=False),
    obj("Countdown", [rt((0,0), (0,0), (110,80)), text("10", 56, "#ffffff")], active=False),
])
excl = obj("Exclamatory", [rt((0.5,0.5), (0,200), (96,96)), img("warning.png", raycast=False)], active=False)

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
    obj("Title", [rt((0.5,1), (0,-115), (560,100)), text("VICTORY!", 68, "#ffe066")]),
    obj("Stars", [rt((0.5,1), (0,-235), (420,120))], [
        obj("Star1", [rt((0,0.5), (60,-10), (110,110)), img("star.png", raycast=False)]),
        obj("Star2", [rt((0.5,0.5), (0,10), (130,130)), img("star.png", raycast=False)]),
        obj("Star3", [rt((1,0.5), (-60,-10), (110,110)), img("star.png", raycast=False)]),
    ]),
    obj("Reward", [rt((0.5,0.5), (0,20), (400,100))], [
        obj("Coin", [rt((0,0.5), (80,0), (80,80)), img("coin.png", raycast=False)]),
        obj("MoneyText", [rt((0.5,0.5), (40,0), (240,96)), text("0", 64, "#ffe27a")]),
    ]),
    obj("AdButton", [rt((0.5,0), (0,265), (440,140)), img("button_orange.png"),
        button([(C+"SettlementPanel","SettlementPanel","AdButtonMoney")])], [
        obj("Icon", [rt((0,0.5), (70,6), (84,84)), img("icon_video.png", raycast=False)]),
        obj("AdMoneyText", [rt((0.5,0.5), (40,6), (260,80)), text("0", 52, "#ffffff")]),
    ]),
    obj("CollectButton", [rt((0.5,0), (0,125), (300,110)), img("button_green.png"),
        button([(C+"SettlementPanel","SettlementPanel","AddMoney"), (C+"SettlementPanel","SettlementPanel","HideVictoryPanel"),
                (C+"UnlockPanel","UnlockPanel","ShowPanel")])],
        [label("Collect", 44)]),
])

fail = obj("Fail", [rt((0.5,0.5), (0,40), (640,580)), img("panel.png"), {"type":"ResultUI",
        "retryButton":C+"SettlementPanel/Fail/RetryButton"}, POP], [
    obj("Title", [rt((0.5,1), (0,-110), (560,100)), text("IT GOT YOU!", 64, "#ff7d7d")]),
    obj("Hint", [rt((0.5,0.5), (0,30), (520,70)), text("Find it faster next time", 34, "#d9dde4")]),
    obj("RetryButton", [rt((0.5,0), (0,130), (340,130)), img("button_blue.png"),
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
        obj("Box", [rt((0.5,0.5), (0,-120), (640,600)), img("panel.png"), POP], [
            obj("Title", [rt((0.5,1), (0,-105), (560,90)), text("Special Level", 60, "#ffe066")]),
            obj("Hint", [rt((0.5,0.5), (0,60), (540,110)), text("Watch a video to play it\nwith a special weapon!", 34, "#ffffff")]),
            obj("AdButton", [rt((0.5,0), (0,225), (400,130)), img("button_orange.png"),
                button([(C+"RewardPanel","RewardPanel","Ad")])], [
                obj("Icon", [rt((0,0.5), (70,6), (80,80)), img("icon_video.png", raycast=False)]),
                obj("Label", [rt((0.5,0.5), (40,6), (240,80)), text("Play", 50)]),
            ]),
            obj("DeclineButton", [rt((0.5,0), (0,105), (300,80)), {"type":"Image","color":[0,0,0,0]},
                button([(C+"RewardPanel","RewardPanel","Decline")])], [label("No, thanks", 36, "#d9dde4")]),
        ]),
        obj("ModelView", [rt((0.5,1), (0,-170), (340,340)),
            {"type":"Image","sprite":"RenderTextures/ModelView","raycastTarget":False}]),
    ], active=False),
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

# ---- panels: the paged item boxes of the shop and the manual, the unlock panel, the progress
# bar and the debug panel ----
MODEL_VIEW = "RenderTextures/ModelView"

def model_view(name, pos, size, active=True):
    c = {"type":"Image","sprite":MODEL_VIEW,"raycastTarget":False}
    return obj(name, [rt((0.5,1), pos, (size,size)), c], active=active)

def sheet():
    # The big panels stretch the panel sprite by its border, keeping its corners round.
    return {"type":"Image","sprite":S+"panel","imageType":"Sliced"}

def close_button(path, comp, method):
    return obj("CloseButton", [rt((1,1), (-20,-20), (96,96)), img("icon_close.png"), button([(path, comp, method)])])

SLOT = 170
SLOT_SPOTS = [(-185,95), (0,95), (185,95), (-185,-95), (0,-95), (185,-95)]
PAGE = (560, 400)

def slot(path, i, kind):
    p = path + "/Slot%d" % i
    comp = {"type":kind, "bg":p, "goodsImage":p+"/Goods", "unlockButton":p,
            "unlockBgSprite":S+"slot_unlocked", "selectedBgSprite":S+"slot_selected"}
    # Entries a level unlocks show that level under the tile's lock.
    children = [obj("Goods", [rt((0.5,0.5), (0,6), (130,130)), dict(img("doubt.png", raycast=False), preserveAspect=True)], [
        obj("Level", [rt((0.5,0), (0,-4), (166,44)), text("Level 1", 28, "#ffe27a")]),
    ], active=False)]
    if kind == "ItemShop":
        # A weapon for sale shows its silhouette over this price tag; the code fills the price.
        comp["priceTag"] = p+"/Tag"
        children.append(obj("Tag", [rt((0.5,0), (0,20), (136,42)), img("toast.png", raycast=False)], [
            obj("Coin", [rt((0,0.5), (22,0), (32,32)), img("coin.png", raycast=False)]),
            obj("Price", [rt((0.5,0.5), (16,0), (90,40)), text("900", 28, "#ffe27a")]),
        ], active=False))
        comp["adButton"] = p+"/AdButton"
        children.append(obj("AdButton", [rt((0.5,0), (0,-8), (130,52)), img("button_orange.png"), {"type":"Button"}], [
            obj("Icon", [rt((0,0.5), (22,2), (36,36)), img("icon_video.png", raycast=False)]),
            obj("Count", [rt((0.5,0.5), (16,2), (80,44)), text("0/1", 28)]),
        ], active=False))
    x, y = SLOT_SPOTS[i]
    tile = "slot_locked.png" if kind == "ItemShop" else "slot_dim.png"
    return obj("Slot%d" % i, [rt((0.5,0.5), (x,y), (SLOT,SLOT)), img(tile), {"type":"Button"}, comp], children)

def item_box(mask_path, name, kind, active=True):
    path = mask_path + "/" + name
    page = obj("ZeroPage", [rt((0,1), (PAGE[0]/2,-PAGE[1]/2), PAGE), {"type":"Page","size":6}],
               [slot(path + "/ZeroPage", i, kind) for i in range(6)], active=False)
    return obj(name, [rt(amin=(0,0), amax=(1,1), size=(0,0), pivot=(0,0.5)),
                      {"type":"HorizontalLayoutGroup","spacing":10,"childForceExpandWidth":False,"childForceExpandHeight":False},
                      {"type":"UIBox","zeroPage":path+"/ZeroPage","pageSign":mask_path.rsplit("/",1)[0]+"/Signs"+name[-1]}],
               [page], active=active)

def page_signs(name, y, active=True):
    return obj(name, [rt((0.5,0.5), (0,y), (300,36)),
                      {"type":"HorizontalLayoutGroup","spacing":12,"childAlignment":"MiddleCenter",
                       "childForceExpandWidth":False,"childForceExpandHeight":False},
                      {"type":"PageSign","bgSprite":S+"page_dot","seletctedSprite":S+"page_dot_selected"}], [
        obj("Marker", [rt((0.5,0.5), (0,0), (32,32)), img("page_dot_selected.png"), {"type":"Button"}]),
    ], active=active)

def box_mask(path, boxes, y):
    return obj("Mask", [rt((0.5,0.5), (0,y), PAGE), img(color=[0,0,0,0.2]),
                        {"type":"ScrollRect","content":path+"/Mask/"+boxes[0][0],"horizontal":True,"vertical":False,
                         "movementType":"Elastic","inertia":True},
                        {"type":"BoxMask","Boxs":[path+"/Mask/"+b for b,_ in boxes]}],
               [item_box(path+"/Mask", b, kind, active=(i == 0)) for i, (b, kind) in enumerate(boxes)])

def tab(name, x, title, index):
    # The chosen tab lights its "On" face; the other one goes dark.
    other = "EpicTab" if index == 0 else "NormalTab"
    tabs = C+"ShopPanel/Panel/Box/Tabs/"
    return obj(name, [rt((0.5,0.5), (x,0), (250,90)), img("button_grey.png"),
        button([(C+"ShopPanel","ShopPanel","ShowBox",{"intArg":index}),
                (tabs+name+"/On","GameObject","SetActive",{"boolArg":True}),
                (tabs+other+"/On","GameObject","SetActive",{"boolArg":False})])],
        [obj("On", [full(), img("button_blue.png", raycast=False)], active=(index == 0)), label(title, 38)])

def shop_panel():
    root = C+"ShopPanel"
    box = root+"/Panel/Box"
    return obj("ShopPanel", [full(), {"type":"ShopPanel", "panel":root+"/Panel", "boxMask":box+"/Mask",
            "costUnlockButton":box+"/BuyButton", "adFreeUnlockButton":box+"/AdCoinsButton",
            "normalArmsButton":box+"/Tabs/NormalTab", "epicArmsButton":box+"/Tabs/EpicTab",
            "unlockSpendText":box+"/BuyButton/Price", "adGetMoneyText":box+"/AdCoinsButton/Gain"}], [
        obj("Panel", [full(), img(color=[0,0,0,0.7])], [
            obj("Box", [rt((0.5,0.5), (0,-10), (660,1120)), sheet(), POP], [
                obj("Title", [rt((0.5,1), (0,-60), (560,80)), text("Weapon Shop", 54, "#ffe066")]),
                close_button(root, "ShopPanel", "HidePanel"),
                model_view("ModelView", (0,-230), 260),
                obj("Tabs", [rt((0.5,1), (0,-420), (540,90))], [
                    tab("NormalTab", -130, "Weapons", 0),
                    tab("EpicTab", 130, "Epic", 1),
                ]),
                box_mask(box, [("Box0","ItemShop"), ("Box1","ItemShop")], -125),
                page_signs("Signs0", -350), page_signs("Signs1", -350, active=False),
                # The captions sit inside the buttons: above them they met the page dots.
                obj("BuyButton", [rt((0.5,0), (-150,110), (290,140)), img("button_green.png"),
                    button([(root,"ShopPanel","UnlockNormalArms")])], [
                    obj("Caption", [rt((0.5,1), (0,-26), (270,40)), text("Random weapon", 26)]),
                    obj("Coin", [rt((0,0.5), (60,-14), (56,56)), img("coin.png", raycast=False)]),
                    obj("Price", [rt((0.5,0.5), (24,-14), (180,70)), text("900", 46, "#ffe27a")]),
                ]),
                obj("AdCoinsButton", [rt((0.5,0), (150,110), (290,140)), img("button_orange.png"), {"type":"Button"}], [
                    obj("Caption", [rt((0.5,1), (0,-26), (270,40)), text("Free coins", 26)]),
                    obj("Icon", [rt((0,0.5), (56,-14), (60,60)), img("icon_video.png", raycast=False)]),
                    obj("Gain", [rt((0.5,0.5), (24,-14), (180,70)), text("200", 46)]),
                ]),
            ]),
        ], active=False),
    ])

def manual_panel():
    root = C+"ManualPanel"
    box = root+"/Panel/Box"
    return obj("ManualPanel", [full(), {"type":"ManualPanel", "panel":root+"/Panel",
            "returnButton":root+"/ReturnButton", "boxMask":box+"/Mask"}], [
        obj("Panel", [full(), img(color=[0,0,0,0.7])], [
            obj("Box", [rt((0.5,0.5), (0,-10), (660,1000)), sheet(), POP], [
                obj("Title", [rt((0.5,1), (0,-60), (560,80)), text("Creature Manual", 54, "#b38bff")]),
                model_view("ModelView", (0,-270), 320),
                box_mask(box, [("Box0","ItemManual")], -170),
                page_signs("Signs0", -400),
            ]),
        ], active=False),
        obj("ReturnButton", [rt((0.5,0), (0,62), (300,110)), img("button_blue.png"),
            button([(root,"ManualPanel","HidePanel")])], [label("Back", 44)], active=False),
    ])

def unlock_panel():
    root = C+"UnlockPanel"
    box = root+"/Panel/Box"
    sil = box+"/Silhouette"
    return obj("UnlockPanel", [full(), {"type":"UnlockPanel", "panel":root+"/Panel",
            "modleImage":box+"/ModelView", "starBurst":box+"/StarBurst",
            "adButton":box+"/AdButton", "noThankButton":box+"/NoThanksButton", "comtinueButton":box+"/ContinueButton",
            "readyUnlockBgImage":sil, "readyUnlockImage":sil+"/Fill", "doubtImage":sil+"/Doubt",
            "progressText":box+"/Progress", "unlockTypeNameText":box+"/Title", "unlockNameText":box+"/Name",
            "modelFrame":box+"/ModelFrame",
            "adCountText":box+"/AdButton/Count", "claimText":box+"/AdButton/Claim"}], [
        obj("Panel", [full(), img(color=[0,0,0,0.7])], [
            obj("Box", [rt((0.5,0.5), (0,0), (640,900)), sheet(), POP], [
                obj("Title", [rt((0.5,1), (0,-80), (560,90)), text("New BUG!", 60, "#ffe066")]),
                obj("Name", [rt((0.5,1), (0,-150), (560,60)), text("", 40, "#ffffff")]),
                obj("StarBurst", [rt((0.5,1), (0,-350), (520,520)), img("star_burst.png", raycast=False),
                    {"type":"UIAnimation","animationType":"LocalRotation","initialV3":[0,0,0],"targetV3":[0,0,360],
                     "animationMoveType":"Loop","animationCurveShow":{"keys":[[0,0,0,0],[6,1,0,0]]}}], active=False),
                obj("Silhouette", [rt((0.5,1), (0,-350), (320,320)), img(raycast=False), dict(POP, enable=False)], [
                    obj("Fill", [full(), {"type":"Image","raycastTarget":False,"imageType":"Filled",
                                          "fillMethod":"Vertical","fillOrigin":0,"fillAmount":0}]),
                    obj("Doubt", [rt((0.5,0.5), (0,0), (96,128)), img("doubt.png", raycast=False)]),
                ]),
                obj("ModelFrame", [rt((0.5,1), (0,-350), (350,350)), img("slot_unlocked.png", raycast=False)], active=False),
                model_view("ModelView", (0,-350), 320, active=False),
                obj("Progress", [rt((0.5,1), (0,-560), (300,80)), text("0%", 52)]),
                obj("AdButton", [rt((0.5,0), (0,190), (400,130)), img("button_orange.png"),
                    button([(root,"UnlockPanel","Ad")])], [
                    obj("Icon", [rt((0,0.5), (60,6), (80,80)), img("icon_video.png", raycast=False)]),
                    obj("Claim", [rt((0,1), (220,-65), (220,70)), text("Claim", 48)]),
                    obj("Count", [rt((0,1), (320,-65), (120,60)), text("0/1", 40, "#ffe27a")], active=False),
                ], active=False),
                obj("NoThanksButton", [rt((0.5,0), (0,90), (300,80)), {"type":"Image","color":[0,0,0,0]},
                    button([(root,"UnlockPanel","NextLevel")])], [label("No, thanks", 36, "#d9dde4")], active=False),
                obj("ContinueButton", [rt((0.5,0), (0,110), (360,130)), img("button_green.png"),
                    button([(root,"UnlockPanel","NextLevel")])], [label("Continue", 46)]),
            ]),
        ], active=False),
    ])

def progress_panel():
    root = C+"ProgressPanel"
    bar = root+"/Panel/Bar"
    return obj("ProgressPanel", [rt((0.5,1), (0,-178), (720,110)), {"type":"ProgressPanel", "panel":root+"/Panel",
            "levelSign":bar+"/Signs/LevelSign", "levelBigSign":bar+"/Signs/LevelBigSign",
            "nowSceneImage":bar+"/NowScene", "nextSceneImage":bar+"/NextScene",
            "completeSprite":S+"sign_done", "completeBigSprite":S+"sign_big_done",
            "currentSpirte":S+"sign_current", "currentBigSpirte":S+"sign_big_current",
            "incompleteSpirte":S+"sign_todo", "incompleteBigSprite":S+"sign_big_todo",
            "unlockSmallSpirte":S+"sign_big_done", "box":bar}], [
        obj("Panel", [full()], [
            obj("Bar", [rt((0.5,0), (0,30), (46,40)), img("bar_back.png", raycast=False)], [
                obj("Signs", [rt(amin=(0,0), amax=(1,1), size=(0,0)),
                              {"type":"HorizontalLayoutGroup","spacing":8,"childAlignment":"MiddleLeft",
                               "padding":{"left":10,"right":10,"top":0,"bottom":0},
                               "childForceExpandWidth":False,"childForceExpandHeight":False}], [
                    obj("LevelSign", [rt((0.5,0.5), (0,0), (26,26)), img("sign_todo.png", raycast=False)], active=False),
                    obj("LevelBigSign", [rt((0.5,0.5), (0,0), (34,34)), img("sign_big_todo.png", raycast=False)], [
                        obj("Badge", [rt((0.5,1), (0,50), (62,62)), img("sign_big_todo.png", raycast=False)], [
                            obj("Icon", [rt((0.5,0.5), (0,0), (50,50)), img(raycast=False)]),
                        ]),
                    ], active=False),
                ]),
                obj("NowScene", [rt((0,0.5), (-44,0), (72,72)), img(raycast=False)]),
                obj("NextScene", [rt((1,0.5), (44,0), (72,72)), img(raycast=False)]),
            ]),
        ]),
    ])

def small_button(name, pos, caption, calls, size=(90,80)):
    return obj(name, [rt((0.5,0.5), pos, size), img("button_blue.png"), button(calls)], [label(caption, 34)])

def slider(path, name, y):
    p = path + "/" + name
    return obj(name, [rt((0.5,0.5), (0,y), (360,40)),
                      {"type":"Slider","fillRect":p+"/Fill","handleRect":p+"/Handle","minValue":0,"maxValue":1}], [
        obj("Back", [full(), img("bar_back.png", raycast=False)]),
        obj("Fill", [rt(amin=(0,0), amax=(0,1), size=(0,0), pivot=(0,0.5)), img("bar_fill.png", raycast=False)]),
        obj("Handle", [rt((0,0.5), (0,0), (48,48)), img("joystick_knob.png", raycast=False)]),
    ])

def debug_panel():
    root = C+"DebugPanel"
    box = root+"/Panel/Box"
    def call(method, **arg):
        return [(root, "GM", method, arg)] if arg else [(root, "GM", method)]
    row = lambda name, y, kids: obj(name, [rt((0.5,1), (0,y), (600,90))], kids)
    return obj("DebugPanel", [full(), {"type":"GM", "panel":root+"/Panel",
            "levelSlider":box+"/Level/Slider", "cameraMoveSlider":box+"/Speed/Slider",
            "levelText":box+"/Level/Label", "levelText2":box+"/Go/GoButton/Label",
            "cameraMoveText":box+"/Speed/Label", "cameraView":box+"/View/Value",
            "cameraPCMoveText":box+"/PCSpeed/Value",
            "armsUI":[box+"/Arms/Arm%d" % n for n in (1,2,3,4)]}], [
        obj("Panel", [full(), img(color=[0,0,0,0.75])], [
            obj("Box", [rt((0.5,0.5), (0,0), (660,1060)), sheet()], [
                obj("Title", [rt((0.5,1), (0,-55), (560,70)), text("Debug", 48, "#ffe066")]),
                obj("CloseButton", [rt((1,1), (-20,-20), (96,96)), img("icon_close.png"),
                    button([(root+"/Panel","GameObject","SetActive",{"boolArg":False})])]),
                row("Level", -150, [
                    obj("Label", [rt((0.5,1), (0,0), (400,50)), text("Level 1", 36)]),
                    slider(box+"/Level", "Slider", -40),
                    small_button("Minus", (-250,-40), "-", call("ReduceLevelButton")),
                    small_button("Plus", (250,-40), "+", call("AddLevelButton")),
                ]),
                row("Go", -270, [
                    obj("GoButton", [rt((0.5,0.5), (0,0), (360,90)), img("button_green.png"),
                        button(call("DetermineLevelButton"))], [obj("Label", [full(), text("前往Level 1", 36)])]),
                ]),
                row("Speed", -390, [
                    obj("Label", [rt((0.5,1), (0,0), (440,50)), text("相机灵敏度：7", 34)]),
                    slider(box+"/Speed", "Slider", -40),
                    small_button("Minus", (-250,-40), "-", call("ReduceCameraMoveSpeed")),
                    small_button("Plus", (250,-40), "+", call("AddCameraMoveSpeed")),
                ]),
                row("View", -520, [
                    obj("Caption", [rt((0.5,0.5), (-180,0), (240,60)), text("Field of view", 30)]),
                    small_button("Minus", (20,0), "-", call("ReduceCameraView")),
                    obj("Value", [rt((0.5,0.5), (130,0), (110,60)), text("80", 36)]),
                    small_button("Plus", (240,0), "+", call("AddCameraView")),
                ]),
                row("PCSpeed", -620, [
                    obj("Caption", [rt((0.5,0.5), (-180,0), (240,60)), text("Keyboard speed", 24)]),
                    small_button("Minus", (20,0), "-", call("ReduceCameraPCSpeed")),
                    obj("Value", [rt((0.5,0.5), (130,0), (110,60)), text("4", 36)]),
                    small_button("Plus", (240,0), "+", call("AddCameraPCSpeed")),
                ]),
                row("Controls", -730, [
                    small_button("Rocker", (-200,0), "Rocker", call("Rocker"), (190,80)),
                    small_button("Click", (0,0), "Click", call("Click"), (190,80)),
                    small_button("NoFollow", (200,0), "No follow", call("CameraNoMove"), (190,80)),
                ]),
                row("Arms", -840, [small_button("Arm%d" % n, (-225 + 150 * i,0), "Arm %d" % n,
                                                call("ChangeArms", intArg=n), (130,80))
                                   for i, n in enumerate((1,2,3,4))]),
                obj("Hint", [rt((0.5,0), (0,50), (600,50)), text("Esc shows and hides this panel", 28, "#d9dde4")]),
            ]),
        ], active=False),
    ])

def coin_text_controller():
    # The coin label's pulse: the first coins only enable the animator (its default state is the
    # pulse), later ones fire "Blow".
    scale = lambda keys: [{"path":"","property":"localScale."+a,"keys":keys} for a in ("x","y")]
    return {"defaultState":"Blow", "parameters":[{"name":"Blow","type":"Trigger"}],
            "clips":{"Idle":{"length":1,"curves":scale([[0,1],[1,1]])},
                     "Blow":{"length":0.3,"curves":scale([[0,1],[0.12,1.35],[0.3,1]])}},
            "states":[{"name":"Idle","clip":"Idle","loop":True},
                      {"name":"Blow","clip":"Blow","loop":False,
                       "transitions":[{"to":"Idle","hasExitTime":True,"exitTime":1}]}],
            "anyStateTransitions":[{"to":"Blow","conditions":[{"parameter":"Blow","mode":"If"}]}]}

shop = shop_panel()
manual = manual_panel()
unlock = unlock_panel()
debug = debug_panel()
progress = progress_panel()

toast = obj("Toast", [rt((0.5,0.5), (0,-380), (620,90)), img("toast.png", raycast=False),
    {"type":"CanvasGroup","alpha":0,"blocksRaycasts":False},
    {"type":"Toast","cg":C+"Toast","toastText":C+"Toast/Text"}], [
    obj("Text", [full(), text("", 34, "#ffffff")]),
], active=False)

canvas = obj("Canvas", [full(),
    {"type":"Canvas","referenceResolution":[720,1280],"matchWidthOrHeight":0.5,"expand":True,"sortingOrder":0,
     "safeArea":True},
    {"type":"PlayUI",
     "tipText":C+"TipText","coinText":C+"TopBar/CoinBox/CoinText","levelText":C+"TopBar/LevelText",
     "moneyIcon":C+"TopBar/CoinBox/CoinIcon","exclamatoryImage":C+"Exclamatory",
     "nextButton":C+"NextButton","startButton":C+"StartButton","shopButton":C+"ShopButton",
     "manualButton":C+"ManualButton","rockerPanel":C+"HuntHud/Rocker","settlementPanel":C+"SettlementPanel",
     "manualPanel":C+"ManualPanel","shopPanel":C+"ShopPanel","unlockPanel":C+"UnlockPanel",
     "progressPanel":C+"ProgressPanel","coinTextAnim":C+"TopBar/CoinBox/CoinText","GM":C+"DebugPanel"},
    {"type":"LevelActions"}, {"type":"AccessibilityLook"}],
    [{"prefab":"Prefabs/HuntHud"}, attack_warning, top, tip, progress, start, shop_btn, manual_btn, next_btn, excl,
     first_run_guide(), pause_button(),
     reward, settlement, unlock, settings, shop, manual, pause_panel(), debug, toast])

def dump(doc, path):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")

dump({"objects":[canvas]}, ROOT + "/assets/Prefabs/Canvas.json")
dump(coin_text_controller(), ROOT + "/assets/Anim/CoinText.controller.json")
fly = obj("FlyCoin", [rt((0.5,0.5), (0,0), (56,56)), img("coin.png", raycast=False), {"type":"FlyCoin","range":100}])
dump({"objects":[fly]}, ROOT + "/assets/Prefabs/FlyCoin.json")
