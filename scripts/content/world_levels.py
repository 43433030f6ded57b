#!/usr/bin/env python3
"""Drafts a world's briefing and nine missions as level files under content/data/Levels/.

Each mission is put together from the building blocks the Ocean missions use (cover waves, a run
and gun stretch, danger shots, random enemies, hostages, props, hazards, a last stand with a heavy
enemy, bike rides, a change of background set) and dressed in the world's own tiles, sky, drifting
particles, lighting and music. The mission's index raises the difficulty: more and tougher enemies,
shorter waits before their first shots, more danger shots, and the heavier stretches later on. The
positions shift with the index too, so that no two missions share a layout.

The files it writes are the data: read and edit them as any level file. Run it again only to redraft
a world from scratch (it overwrites the world's briefing and missions, and the boss level of a world
whose fight it builds; the Jungle and Alpine rail boss levels are authored by hand):

    scripts/content/world_levels.py Jungle AlpineRail Rocketbase Moon Beach02
"""

import json
import pathlib
import sys

LEVELS = pathlib.Path(__file__).resolve().parents[2] / "content" / "data" / "Levels"

# What makes each world a place of its own. "heavy" names the special enemy of each mission's last
# stand (None: guards only); "ride" the missions with a bike ride; "interior" the mission that passes
# through the world's second tile set under its own light; "bomb" the mission under a time bomb.
WORLDS = {
    "Jungle": {
        "prefix": "Jungle",
        "scenery": "JungleScenery",
        "tiles": ("Tiles.JungleStart", "Tiles.JungleEnd", ["Tiles.JungleTrees", "Tiles.JungleRiver"]),
        "interiorTiles": ("Tiles.JungleStart", "Tiles.JungleEnd", ["Tiles.JungleTemple"]),
        "sky": "Sky.JungleDome",
        "drift": "Particles.JungleMist",
        "light": [0.62, 0.8, 0.58],
        "interiorLight": [0.4, 0.36, 0.28],
        "music": "MusicClips/JungleLoop",
        "hazard": "River",
        "heavy": [None, "EnemyZodiac", "JetpackHenchman", "EnemyBike", None, "AttackHelicopter", "JetpackHenchman", "Tank", "AttackHelicopter"],
        "ride": [5, 8],
        "interior": 6,
        "bomb": 7,
        "bonus": 4,
        "laser": [7, 9],
        "briefing": ["ID_BRIEFING_JUNGLE_01", "ID_BRIEFING_JUNGLE_02", "ID_BRIEFING_JUNGLE_03", "ID_BRIEFING_JUNGLE_04",
                     "ID_BRIEFING_JUNGLE_05", "ID_BRIEFING_JUNGLE_06", "ID_BRIEFING_JUNGLE_07", "ID_BRIEFING_JUNGLE_08"],
        "interlude": {5: ["ID_INTERLUDE_JUNGLE_01"], 9: ["ID_INTERLUDE_JUNGLE_01"]},
    },
    "AlpineRail": {
        "prefix": "AlpineRail",
        "scenery": "AlpineScenery",
        "tiles": ("Tiles.AlpineStart", "Tiles.AlpineEnd", ["Tiles.AlpinePeaks", "Tiles.AlpineForest"]),
        "interiorTiles": ("Tiles.AlpineStart", "Tiles.AlpineEnd", ["Tiles.AlpineTunnel"]),
        "sky": "Sky.AlpineDome",
        "drift": "Particles.Snow",
        "light": [0.86, 0.9, 1.0],
        "interiorLight": [0.3, 0.32, 0.4],
        "music": "MusicClips/AlpineLoop",
        "hazard": "Ravine",
        "heavy": ["EnemyBike", None, "AttackHelicopter", "JetpackHenchman", "Tank", "EnemyBike", "AttackHelicopter", "Tank", "JetpackHenchman"],
        "ride": [3, 7],
        "interior": 4,
        "bomb": 8,
        "bonus": 6,
        "laser": [5, 9],
        "briefing": ["ID_BRIEFING_ALPINE_RAIL_01", "ID_BRIEFING_ALPINE_RAIL_02", "ID_BRIEFING_ALPINE_RAIL_03",
                     "ID_BRIEFING_ALPINE_RAIL_04", "ID_BRIEFING_ALPINE_RAIL_05", "ID_BRIEFING_ALPINE_RAIL_06"],
        "interlude": {},
    },
    "Rocketbase": {
        "prefix": "Rocketbase",
        "scenery": "RocketbaseScenery",
        "tiles": ("Tiles.RocketbaseStart", "Tiles.RocketbaseEnd", ["Tiles.RocketbaseGantry", "Tiles.RocketbaseHangar"]),
        "interiorTiles": ("Tiles.RocketbaseStart", "Tiles.RocketbaseEnd", ["Tiles.RocketbaseHangar"]),
        "sky": "Sky.RocketbaseDome",
        "drift": "Particles.LaunchSmoke",
        "light": [0.95, 0.84, 0.66],
        "interiorLight": [0.5, 0.52, 0.6],
        "music": "MusicClips/RocketbaseLoop",
        "hazard": "Canal",
        "heavy": ["EnemyZodiac", "Tank", None, "AttackHelicopter", "EnemyBike", "JetpackHenchman", "Tank", "AttackHelicopter", "EnemyZodiac"],
        "ride": [4, 8],
        "interior": 5,
        "bomb": 9,
        "bonus": 7,
        "laser": [3, 6],
        "briefing": ["ID_BRIEFING_ROCKET_BASE_01", "ID_BRIEFING_ROCKET_BASE_02", "ID_BRIEFING_ROCKET_BASE_03",
                     "ID_BRIEFING_ROCKET_BASE_04", "ID_BRIEFING_ROCKET_BASE_05", "ID_BRIEFING_ROCKET_BASE_06",
                     "ID_BRIEFING_ROCKET_BASE_07"],
        "interlude": {3: ["ID_INTERLUDE_ROCKET_BASE_01", "ID_INTERLUDE_ROCKET_BASE_02"],
                      6: ["ID_INTERLUDE_ROCKET_BASE_03", "ID_INTERLUDE_ROCKET_BASE_04"],
                      9: ["ID_INTERLUDE_ROCKET_BASE_05", "ID_INTERLUDE_ROCKET_BASE_06", "ID_INTERLUDE_ROCKET_BASE_07",
                          "ID_INTERLUDE_ROCKET_BASE_08"]},
        # The commander's own fight: his guards, then his tank under a helicopter's cover.
        "boss": {"talk": ["ID_BOSS_ROCKETBASE_01", "ID_BOSS_ROCKETBASE_02"], "guards": "ID_BOSS_ROCKETBASE_03",
                 "threat": ["ID_BOSS_ROCKETBASE_04"], "heavies": ["Tank", "AttackHelicopter"],
                 "defeat": ["ID_BOSS_ROCKETBASE_05"], "rescue": []},
    },
    "Moon": {
        "prefix": "Moon",
        "scenery": "MoonScenery",
        "tiles": ("Tiles.MoonStart", "Tiles.MoonEnd", ["Tiles.MoonCraters", "Tiles.MoonDomes"]),
        "interiorTiles": ("Tiles.MoonStart", "Tiles.MoonEnd", ["Tiles.MoonDomes"]),
        "sky": "Sky.MoonDome",
        "drift": "Particles.MoonDust",
        "light": [0.7, 0.74, 0.86],
        "interiorLight": [0.36, 0.4, 0.52],
        "music": "MusicClips/MoonLoop",
        "hazard": "Crater",
        "heavy": ["JetpackHenchman", "Tank", "JetpackHenchman", "AttackHelicopter", "EnemyBike", "JetpackHenchman", "Tank", "AttackHelicopter", "JetpackHenchman"],
        "ride": [3, 7],
        "interior": 6,
        "bomb": 8,
        "bonus": 5,
        "laser": [4, 9],
        "briefing": ["ID_GIRLFRIEND_MOON_01", "ID_GIRLFRIEND_MOON_02", "ID_GIRLFRIEND_MOON_03", "ID_GIRLFRIEND_MOON_04"],
        "interlude": {},
        # The villain's last stand on his moon base: jetpack guards in the low gravity, then his tank and
        # helicopter; the companion is freed from the control room at the end.
        "boss": {"talk": ["ID_MOONBOSS_TALK_01", "ID_MOONBOSS_TALK_02", "ID_MOONBOSS_TALK_03", "ID_MOONBOSS_TALK_03b"],
                 "guards": "ID_MOONBOSS_TALK_04", "threat": ["ID_MOONBOSS_TALK_05", "ID_MOONBOSS_TALK_05b"],
                 "heavies": ["Tank", "AttackHelicopter", "JetpackHenchman"],
                 "defeat": ["ID_MOONBOSS_TALK_06", "ID_MOONBOSS_TALK_07"],
                 "rescue": ["ID_GIRLFRIEND_MOON_05", "ID_GIRLFRIEND_ESCAPE_MOON_01"]},
    },
}

# The finale at the hero's headquarters on the beach: the companion's closing words, no fight.
FINALE = {
    "scene": "Beach02",
    "scenery": "OceanScenery",
    "tiles": ("Tiles.OceanShoreStart", "Tiles.OceanShoreEnd", ["Tiles.OceanRocks", "Tiles.OceanIsland"]),
    "sky": "Sky.OceanDome",
    "drift": "Particles.SeaSpray",
    "light": [0.92, 0.88, 0.8],
    "music": "MusicClips/MenuLoop",
    "briefing": ["ID_GIRLFRIEND_ENDING_01", "ID_GIRLFRIEND_ENDING_02", "ID_GIRLFRIEND_ENDING_03", "ID_GIRLFRIEND_ENDING_04",
                 "ID_GIRLFRIEND_ENDING_05", "ID_GIRLFRIEND_ENDING_06", "ID_GIRLFRIEND_ENDING_07"],
}

FACING = [0, -90, 0]


def trigger(name, x, components, size=(1, 4, 4)):
    return {"name": name, "layer": "Ignore Raycast", "position": [x, 1.0, -3.0],
            "components": [{"class": "BoxCollider", "isTrigger": True, "size": list(size)}] + components}


def enemy(name, x, z, template, y=0.0, **parameters):
    step = {"class": "SequencedEnemy"}
    for key in ("sequenceProgressionEvent", "despawnEnemyEvent", "killIfAliveAtDespawn", "spawnEnemyEvent"):
        if key in parameters:
            step[key] = parameters.pop(key)
    reference = template if "/" in template else {"template": template}
    step["enemyParameters"] = {"enemyTemplate": reference, **parameters}
    return {"name": name, "position": [round(x, 1), y, z], "rotation": FACING, "components": [step]}


def hostage(name, x, z):
    return {"name": name, "position": [round(x, 1), 0, z], "rotation": FACING,
            "components": [{"class": "SequencedHostage",
                            "spawnParameters": {"hostageTemplate": {"template": "Hostage"}, "faceHero": True},
                            "pickupSpawnOffset": [0, 1, -2]}]}


def node(name, children=None, **fields):
    result = {"name": name, "components": [{"class": "LevelSequence", **fields}]}
    if children:
        result["children"] = children
    return result


def step(name, cls, position=None, **fields):
    result = {"name": name, "components": [{"class": cls, **fields}]}
    if position:
        result["position"] = position
    return result


def bubble(name, text, end="Timer"):
    return step(name, "SequencedSpeechBubble", speechBubbleTemplate={"template": "SpeechBubble"}, textId=text,
                endSequenceType=end, minReadTime=1.5)


def run_on(name):
    return {"name": name, "components": [{"class": "HeroEnvironmentTriggerSequence", "startDelay": [0.3, 0.3]},
                                         {"class": "HeroMovementStateTrigger", "triggerState": "Run", "followSpline": "HeroPath"}]}


def wait_for(name, volume):
    return step(name, "HeroEnvironmentTriggerSequence", blockingTrigger=volume)


def tile_set(name, tiles):
    start, end, middle = tiles
    return {"name": name, "components": [{"class": "EnvironmentTileSet", "startTile": {"template": start},
                                          "endTile": {"template": end}, "tiles": [{"template": t} for t in middle]}]}


def light(name, x, colour, interior, size=(1, 4, 4)):
    return trigger(name, x, [{"class": "LightingEffectSettings", "lightColour": colour, "brightness": [[0, 0], [1.5, 1]]},
                             {"class": "HeroLightingTrigger", "ambientLighting": name,
                              "enableInteriorLightingEffects": interior}], size)


def place(world, objects):
    """The world's own look: its tiles scrolling behind, its sky, its drifting particles, its light."""
    objects += [
        {"name": "Scenery", "template": world["scenery"], "position": [0, 0, 10]},
        tile_set("WorldTiles", world["tiles"]),
        {"name": "Background", "position": [0, -2, 70],
         "components": [{"class": "EvironmentTileController", "tileSet": "WorldTiles", "width": 500, "spacing": [2, 10]}]},
        {"name": "Sky", "template": world["sky"]},
        {"name": "Drift", "template": world["drift"], "position": [60, 0, 20]},
        light("WorldLight", 0, world["light"], False, (6, 4, 4)),
    ]


def world_music(world):
    return step("WorldMusic", "SequencedMusic", transitionType="FadeOutIn", clip={"asset": world["music"]})


def mission(world, index):
    """Mission `index` (1 to 9) of the world."""
    hard = (index - 1) / 8.0
    shift = (index * 3) % 7 - 3
    attack = round(0.9 - 0.5 * hard, 2)
    danger = round(0.3 + 0.4 * hard, 2)
    length = 130 + (40 if index in world["ride"] else 0) + (30 if index == world["interior"] else 0)

    objects = [
        {"name": "Ground", "position": [length / 2, -0.5, 0], "components": [{"class": "BoxCollider", "size": [length + 40, 1, 12]}]},
        {"name": "HeroPath", "components": [{"class": "Spline", "nodes": [[0, 0, -3], [60, 0, -3], [length, 0, -3]]}]},
        trigger("RunCheckpoint", 28 + shift, [{"class": "HeroMovementStateTrigger", "triggerState": "Run",
                                               "followSpline": "HeroPath", "reviveAtDeathPosition": True}]),
        trigger("CoverVolume", 60 + shift, [{"class": "HeroMovementStateTrigger", "triggerState": "CoverStand"}]),
        {"name": world["hazard"], "layer": "Ignore Raycast", "position": [46 + shift, -4.0, 6.0],
         "components": [{"class": "BoxCollider", "isTrigger": True, "size": [18 + index, 2, 6]}, {"class": "HeroDeathTrigger"}]},
    ]
    place(world, objects)
    if index >= 3:
        # A damage volume over the death volume below the lane (thorns above the river, rocks down the
        # ravine): a hero thrown off the lane is hurt on the way down.
        objects.append({"name": "Hazard", "layer": "Ignore Raycast", "position": [46 + shift, -2.0, 6.0],
                        "components": [{"class": "BoxCollider", "isTrigger": True, "size": [18 + index, 1, 6]},
                                       {"class": "HeroDamageTrigger"}]})
    if index >= 2:
        barrels = 1 + index // 3
        for b in range(barrels):
            objects.append({"name": f"Barrel{b + 1}", "template": "Props.ExplosiveBarrel",
                            "position": [12.5 + shift * 0.3 + 2.2 * b, 0.0, 6.0 + (b % 2)]})
        objects.append({"name": "Debris1", "template": "Props.Debris", "position": [15.0 + shift * 0.2, 0.2, 6.5],
                        "rotation": [0, 15 * index, 0]})
    if index % 2 == 0:
        objects.append({"name": "Window", "template": "Props.SmashableWindow", "position": [13.0 + shift * 0.2, 1.2, 4.6]})
    if index in world["laser"]:
        objects.append({"name": "LaserEmitter", "template": "BeamEmitter", "position": [16.0 + shift * 0.5, 4.5, 11.0],
                        "rotation": [-38.7, 45.0, 0.0]})
    prototypes = [
        {"name": "RandomHenchman", "template": "Henchman",
         "components": [{"class": "RandomEnemyCollection", "defaultEnemy": {"template": "Henchman"},
                         "enemies": [{"enemyTemplate": {"template": "Henchman"}, "chance": 1},
                                     {"enemyTemplate": {"template": "HattedHenchman"}, "chance": 0.3 + 0.4 * hard,
                                      "runNGunChance": 0.5}]},
                        {"class": "Enemy", "randomAlternatives": "Enemies/RandomHenchman"}]},
        {"name": "Grenadier", "template": "GrenadierHenchman",
         "components": [{"class": "EnemyBulletLauncher", "dangerProjectile": {"template": "Projectiles.EnemyDangerGrenade"}}]},
        {"name": "Gunner", "template": "HattedHenchman",
         "components": [{"class": "EnemyBulletLauncher", "dangerProjectile": {"template": "Projectiles.EnemyDangerBullet"},
                         "dangerShotChance": danger}]},
        {"name": "Mortar", "template": "MortarHenchman",
         "components": [{"class": "EnemyBulletLauncher", "dangerProjectile": {"template": "Projectiles.EnemyDangerArcingBullet"}}]},
        {"name": "Rocketeer", "template": "MissileHenchman",
         "components": [{"class": "EnemyBulletLauncher", "dangerProjectile": {"template": "Projectiles.EnemyDangerHomingMissile"}}]},
    ]
    objects.append({"name": "Enemies", "active": False, "children": prototypes})

    sequence = [step("Start", "SequencedStartLevel", startDelay=[0.5, 0.5]), world_music(world)]
    # The first mission opens on a harmless pair who walk off after a few attacks, so that the armed
    # wave behind them comes to a player who has not shot yet too.
    opening = {"sequenceProgressionEvent": "OnEnemyDisabled", "attackLimit": 5} if index == 1 else {}
    first = [enemy(f"Henchman{n + 1}", 10 + 2 * n + shift * 0.2, 2 + (n * 3) % 5, "Henchman",
                   isHarmless=index == 1, firstAttackDelay=round(attack + 0.3 * n, 2), **opening)
             for n in range(2 + min(index, 5) // 2)]
    if index >= 2:
        first.append(hostage("Hostage1", 11.5 + shift * 0.2, 1))
    sequence.append(node("CoverWave1", first, subSequenceExecution="Simultaneous"))
    sequence.append(node("CoverWave2", [
        enemy("Lurker", 14 + shift * 0.2, 6, "GunnerHenchman", spawnEnemyEvent="OnSequenceInitialise"),
        enemy("PopUp", 16 + shift * 0.2, 4, "Henchman", sequenceProgressionEvent="OnEnemyDisabled", disableAfterSpawn=True),
        enemy("Sniper", 18 + shift * 0.2, 8, "GunnerHenchman", sequenceProgressionEvent="OnEnemyDisabled",
              attackLimit=2 + index // 3, hasHat=index % 2 == 0),
    ]))
    for n, text in enumerate(world["interlude"].get(index, [])):
        sequence.append(bubble(f"Interlude{n + 1}", text))
    sequence.append(run_on("RunOn"))
    runners = [
        enemy("Runner1", 34 + shift, 1, "GunnerHenchman", sequenceProgressionEvent="OnEnemySpawned",
              despawnEnemyEvent="OnOffScreen", attackLimit=3),
        enemy("Runner2", 40 + shift, 4, "Henchman", despawnEnemyEvent="OnSequenceEnd", killIfAliveAtDespawn=True),
        enemy("Runner3", 46 + shift, 2, "HattedHenchman", attackLimit=3 + index // 2),
    ]
    if index >= 6:
        runners.append(enemy("Runner4", 50 + shift, 5, "Enemies/RandomHenchman", despawnEnemyEvent="OnSequenceEnd",
                             killIfAliveAtDespawn=True))
    sequence.append(node("RunWave", runners, subSequenceExecution="Simultaneous", endSelf=True, endDelay=[7, 7],
                         limitSimultaneousSubSequences=True, subSequenceSimultaneousLimit=3))
    sequence.append(wait_for("WaitForCover", "CoverVolume"))
    at = 70 + shift
    if index >= 3:
        danger_wave = [enemy("Grenadier", at, 7, "Enemies/Grenadier"),
                       enemy("Gunner", at + 4, 2, "Enemies/Gunner", hasHat=True),
                       hostage("Hostage2", at + 2, 1)]
        if index >= 5:
            danger_wave.append(enemy("Rocketeer", at + 7, 5, "Enemies/Rocketeer"))
        if index >= 4:
            danger_wave.append(enemy("Mortar", at + 6, 3, "Enemies/Mortar"))
        if index == world["bomb"]:
            # The wave is fought under the bomb's countdown, which ends it when it runs out.
            danger_wave.append(step("Bomb", "SequencedTimeBomb", timeBombDuration=20, endSelf=True, endDelay=[20, 20]))
        sequence.append(node("DangerWave", danger_wave, subSequenceExecution="Simultaneous"))
    if index >= 4:
        random_wave = [enemy(f"Random{n + 1}", at - 1 + 2.5 * n, 3 + n % 2, "Enemies/RandomHenchman") for n in range(2 + index // 4)]
        if index == world["bonus"]:
            random_wave.append(enemy("BonusFlyer", at + 5, 6, "JetpackHenchman", y=3.0,
                                     sequenceProgressionEvent="OnEnemyDisabled", attackLimit=2))
            random_wave.append(step("BonusTarget", "SequencedBonusTarget", enemy="LevelSequence/RandomWave/BonusFlyer"))
        sequence.append(node("RandomWave", random_wave, subSequenceExecution="Simultaneous"))
    guards = [enemy("Guard1", at, 2, "HattedHenchman" if index > 2 else "GunnerHenchman", firstAttackDelay=attack),
              enemy("Guard2", at + 3, 4, "GunnerHenchman", firstAttackDelay=attack)]
    if index >= 5:
        guards.append(enemy("Guard3", at + 6, 2, "GunnerHenchman", firstAttackDelay=attack))
    heavy = world["heavy"][index - 1]
    if heavy:
        y = 6.0 if heavy in ("AttackHelicopter", "JetpackHenchman") else 0.0
        guards.append(enemy("Heavy", at + 9, 10 if heavy != "EnemyBike" else 6, heavy, y=y,
                            sequenceProgressionEvent="OnEnemyDisabled", attackLimit=3))
    sequence.append(node("LastStand", guards, subSequenceExecution="Simultaneous"))

    if index == world["interior"]:
        objects.append(tile_set("InteriorTiles", world["interiorTiles"]))
        objects.append(light("InteriorEntry", 92, world["interiorLight"], True))
        objects.append(light("InteriorExit", 118, world["light"], False))
        objects.append({"name": "Gate", "position": [88, 0, 4],
                        "components": [{"class": "MeshRenderer"}, {"class": "TargetPositionBlender", "relativeToStartPosition": True}]})
        sequence.append(node("InteriorIntro", [
            step("ToTheInterior", "SequencedBackgroundTileSetChange", tileSetController="Background", tileSet="InteriorTiles"),
            step("LookAtTheGate", "SequencedCameraFocusMoment", endImmediately=True,
                 parameters={"duration": 1.2, "blendSpeed": 0.4, "distanceFromSubject": 30, "realTime": False,
                             "subjects": ["Gate"], "restrictY": True, "influenceScalar": 1}),
            step("OpenTheGate", "SequencedTargetPositionBlender", targetPositionBlender="Gate", target=[0, 5, 0], yBlend=True,
                 blendTime=1.5, endSequenceImmediately=False),
            step("Whoa", "SequencedHeroEmotion", heroEmotion="Excitement"),
        ]))
        sequence.append(run_on("InteriorRun"))
        sequence.append(node("InteriorAmbush", [
            enemy("Ambusher1", 100, 3, "Henchman", despawnEnemyEvent="OnSequenceEnd", killIfAliveAtDespawn=True),
            enemy("Ambusher2", 106, 5, "GunnerHenchman", despawnEnemyEvent="OnSequenceEnd", killIfAliveAtDespawn=True),
        ], subSequenceExecution="Simultaneous", endSelf=True, endDelay=[5, 5]))
        sequence.append(wait_for("WaitForInteriorExit", "InteriorExit"))
        sequence.append(step("BackOutside", "SequencedBackgroundTileSetChange", tileSetController="Background", tileSet="WorldTiles"))

    if index in world["ride"]:
        bike = 96 + (30 if index == world["interior"] else 0)
        objects += [
            trigger("BikeVolume", bike - 4, [{"class": "HeroMovementStateTrigger", "triggerState": "IdleStand", "followSpline": "HeroPath"}]),
            {"name": "Bike", "template": "Motorcycle", "position": [bike, 0, -3],
             "components": [{"class": "HeroMovementStateTrigger", "followSpline": "HeroPath"}, {"class": "Motorcycle"}]},
            {"name": "HijackedRider", "template": "HijackedRider", "position": [bike - 0.3, 1.0, -3],
             "components": [{"class": "HijackedRidingNinja", "motorcycle": "Bike"}]},
            {"name": "ArmouredCar", "template": "ArmouredCar", "position": [bike + 22, 0, 6], "rotation": [0, 180, 0]},
        ]
        sequence += [
            run_on("RunToBike"),
            wait_for("WaitForBike", "BikeVolume"),
            {"name": "MountBike", "components": [{"class": "LevelSequence", "endDelay": [1, 1]},
                                                 {"class": "MorotcycleMountTrigger", "motorcycle": "Bike"}]},
            node("RideWave", [
                step("ScrollTheWorld", "SequencedGlobalMovement", globalMovement=[-8 - index // 3, 0, 0], blendTime=1),
                step("StartCarEngine", "SequencedStartEngine", engine="ArmouredCar"),
                enemy("Chaser1", bike + 10, 3, "Henchman", firstAttackDelay=0.8),
                enemy("Chaser2", bike + 14, 6, "EnemyBike" if index > 5 else "GunnerHenchman", firstAttackDelay=1.2),
                enemy("Chaser3", bike + 18, 2, "Henchman", firstAttackDelay=1.6),
            ], subSequenceExecution="Simultaneous"),
            {"name": "DismountBike", "components": [{"class": "LevelSequence", "endDelay": [1.5, 1.5]},
                                                    {"class": "MorotcycleDismountTrigger", "motorcycle": "Bike"}]},
            step("CalmTheWorld", "SequencedGlobalMovement", globalMovement=[0, 0, 0], blendTime=0.5, endDelay=[0.6, 0.6]),
        ]

    sequence.append(step("End", "SequencedEndLevel"))
    objects.append({"name": "LevelSequence", "components": [{"class": "LevelSequence", "startSelf": True}], "children": sequence})
    return {"objects": objects}


def briefing(world, practice=True):
    """The companion introduces the world, one speech bubble after another, beside a practice target
    (the finale has none)."""
    texts = world["briefing"]
    objects = [
        {"name": "Ground", "position": [100, -0.5, 0], "components": [{"class": "BoxCollider", "size": [240, 1, 12]}]},
        {"name": "HeroPath", "components": [{"class": "Spline", "nodes": [[0, 0, -3], [60, 0, -3]]}]},
        {"name": "Companion", "position": [6, 0, 2], "rotation": FACING,
         "components": [{"class": "BriefingCompanion", "defaultCompanion": {"template": "Companions.Girlfriend"},
                         "defaultAnimationClip": {"asset": "AnimationClips/CompanionIdle"}, "companionType": "Briefing"}]},
    ]
    place(world, objects)
    talk = [bubble(f"Bubble{n + 1}", text) for n, text in enumerate(texts[:-1])]
    sequence = [
        step("BriefingStart", "SequencedStartLevel", startDelay=[0.5, 0.5]),
        world_music(world),
        node("BriefingTalk", endSelf=True, endDelay=[3, 3]),
    ]
    if practice:
        sequence.append(node("Practice", [enemy("PracticeTarget", 12, 2, "Henchman", sequenceProgressionEvent="OnEnemyDisabled",
                                                isHarmless=True, attackLimit=2)], subSequenceExecution="Simultaneous"))
    sequence += [
        node("CompanionBriefing", [
            step("CompanionWaves", "SequencedBriefingCompanionAnimation", companion="Companion",
                 clip={"asset": "AnimationClips/CompanionWave"}, endSequenceImmediately=True),
            step("Gasp", "SequencedBriefingCompanionSound", sound="Gasp"),
            {**step("Talk", "SequencedBriefingCompanionAnimation", companion="Companion",
                    clip={"asset": "AnimationClips/CompanionTalk"}), "children": talk},
            node("Watch", [
                bubble("Warning", texts[-1], "SiblingsFinished"),
                step("Worried", "SequencedBriefingCompanionAnimation", companion="Companion",
                     clip={"asset": "AnimationClips/CompanionWorried"}, endSequenceImmediately=True, endDelay=[2, 2]),
            ], subSequenceExecution="Simultaneous"),
            step("Sigh", "SequencedBriefingCompanionSound", sound="Sigh"),
        ]),
        step("BriefingEnd", "SequencedEndLevel"),
    ]
    objects.append({"name": "BriefingSequence", "components": [{"class": "LevelSequence", "startSelf": True}], "children": sequence})
    return {"objects": objects}


def boss(world):
    """A boss fight built from the heavy enemies and the steps there are: the boss talks, sends his
    guards, threatens, comes at the hero with his heavies, and falls; a hostage may be freed after."""
    fight = world["boss"]
    objects = [
        {"name": "Ground", "position": [100, -0.5, 0], "components": [{"class": "BoxCollider", "size": [240, 1, 12]}]},
        {"name": "HeroPath", "components": [{"class": "Spline", "nodes": [[0, 0, -3], [60, 0, -3]]}]},
        {"name": "Enemies", "active": False, "children": [
            {"name": "Grenadier", "template": "GrenadierHenchman"},
            {"name": "Rocketeer", "template": "MissileHenchman"}]},
    ]
    place(world, objects)
    sequence = [step("Start", "SequencedStartLevel", startDelay=[0.5, 0.5]), world_music(world),
                node("Talk", [bubble(f"Talk{n + 1}", text) for n, text in enumerate(fight["talk"])])]
    sequence.append(node("Guards", [
        bubble("Order", fight["guards"], "SiblingsFinished"),
        enemy("Guard1", 12, 2, "HattedHenchman", sequenceProgressionEvent="OnEnemyDisabled", attackLimit=3),
        enemy("Guard2", 15, 5, "Enemies/Grenadier", sequenceProgressionEvent="OnEnemyDisabled", attackLimit=3),
        enemy("Guard3", 18, 3, "Enemies/Rocketeer", sequenceProgressionEvent="OnEnemyDisabled", attackLimit=3),
        enemy("Guard4", 20, 7, "MortarHenchman", sequenceProgressionEvent="OnEnemyDisabled", attackLimit=3),
    ], subSequenceExecution="Simultaneous"))
    sequence.append(node("Threat", [bubble(f"Threat{n + 1}", text) for n, text in enumerate(fight["threat"])]))
    places = {"Tank": (22, 0.0, 10), "AttackHelicopter": (18, 6.0, 10), "JetpackHenchman": (14, 3.0, 6)}
    heavies = []
    for name in fight["heavies"]:
        x, y, z = places[name]
        heavies.append(enemy(name, x, z, name, y=y, sequenceProgressionEvent="OnEnemyDisabled", attackLimit=4))
    heavies.append(enemy("Escort", 16, 3, "GunnerHenchman", despawnEnemyEvent="OnSequenceEnd", killIfAliveAtDespawn=True))
    sequence.append(node("BossFight", heavies, subSequenceExecution="Simultaneous"))
    sequence.append(node("Defeat", [bubble(f"Defeat{n + 1}", text) for n, text in enumerate(fight["defeat"])] +
                         [step("Cheer", "SequencedHeroEmotion", heroEmotion="Excitement")]))
    if fight["rescue"]:
        sequence.append(node("Rescue", [hostage("Companion", 10, 1)] +
                             [bubble(f"Thanks{n + 1}", text) for n, text in enumerate(fight["rescue"])]))
    sequence.append(step("Sting", "SequencedMusic", transitionType="OverlayOneShot", clip={"asset": "MusicClips/VictorySting"}))
    sequence.append(step("End", "SequencedEndLevel"))
    objects.append({"name": "MissionSequence", "components": [{"class": "LevelSequence", "startSelf": True}], "children": sequence})
    return {"objects": objects}


def write(name, level):
    (LEVELS / f"{name}.json").write_text(json.dumps(level, indent=2) + "\n")


def main(names):
    for name in names:
        if name == FINALE["scene"]:
            write(name, briefing(FINALE, practice=False))
            continue
        world = WORLDS[name]
        write(f"{world['prefix']}Briefing01", briefing(world))
        for index in range(1, 10):
            write(f"{world['prefix']}{index:02d}", mission(world, index))
        if "boss" in world:
            write(f"{world['prefix']}Boss01", boss(world))


if __name__ == "__main__":
    main(sys.argv[1:] or list(WORLDS) + [FINALE["scene"]])
