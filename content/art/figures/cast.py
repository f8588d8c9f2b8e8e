"""How everybody looks. A card that is not cast here is dressed after its sect, so a new row needs no drawing."""
import dataclasses

from art.ink import rgb

DYES = {name: rgb(code) for name, code in dict(
    white="eceae2", frost="bcd6e6", sky="6fa6d2", navy="2e4a7a", teal="2f8586", mint="a5d2b8", green="4c8a52",
    pine="2d5a48",
    hemp="bfa57a", saffron="e09a32", gold="e2bb58", brown="7d5536", rust="b8582e", red="c2322c", wine="7c2238",
    pink="f0a6b2",
    lilac="b79ad8", plum="60388a", grey="85898f", black="2e2c36").items()}


@dataclasses.dataclass(frozen=True)
class Look:
    picture: int
    star: int
    female: bool
    build: str  # child, slim, burly or elder
    mood: str  # calm, serene, merry, fierce or wicked
    hair: str  # knot, tail, loose, coil, buns, braid, wild or bald
    garb: str  # tunic, robe or gown
    robe: tuple
    accent: tuple
    prop: str  # of props.BY_NAME
    pose: str  # of body.POSES
    setting: str  # of settings.BY_NAME
    companion: str  # of settings.COMPANIONS, or "-"
    wears: tuple  # of head.WORN; and silver (hair), cape, silk, pelt, armour, stole, beads, gourd


# picture build mood   hair  garb  robe    accent  prop      pose     setting companion wears
CARDS = """
1001101 child merry  knot  tunic frost   navy    broom     cross    snow    -         scarf
1001102 child calm   buns  robe  mint    teal    sword     guard    town    -
1001103 slim  serene knot  robe  grey    teal    sword     rest     river   -         straw moustache
1001104 child merry  tail  tunic white   green   sword     thrust   bamboo  butterflies
1001201 slim  serene tail  robe  pine    gold    sword     guard    pines   birds
1001202 slim  calm   braid robe  saffron red     sword     sweep    maple   -         blossom
1001203 slim  merry  loose robe  navy    rust    sword     brandish town    -         gourd
1001301 slim  calm   tail  gown  frost   sky     sword     guard    snow    -         pelt crown
1001302 slim  fierce loose robe  black   frost   sword     rest     snow    birds     straw cape
1001401 slim  calm   loose gown  white   navy    sword     raise    peaks   crane     crown beard
1001402 slim  calm   coil  gown  white   red     plum      offer    snow    crane     blossom silk pelt
1001403 slim  fierce loose gown  white   sky     sword     thrust   heaven  swords    silver crown cape
1002101 slim  merry  bald  tunic grey    hemp    staff     brandish river   -
1002102 slim  merry  braid tunic hemp    green   staff     plant    pines   -         scarf
1002103 burly fierce knot  tunic brown   saffron staff     cross    temple  -         band
1002104 child merry  buns  tunic green   saffron pestle    brandish bamboo  -         gourd
1002201 slim  merry  bald  robe  hemp    rust    broom     guard    maple   -         beads
1002202 burly merry  wild  tunic navy    hemp    staff     brandish peaks   -         whiskers
1002203 slim  calm   tail  robe  mint    pine    cane      plant    bamboo  birds     straw
1002301 burly fierce bald  tunic saffron wine    staff     raise    temple  -         beads whiskers
1002302 slim  fierce tail  tunic red     white   spear     cross    desert  -         armour cape band
1002401 elder serene bald  gown  saffron red     crozier   plant    temple  halo      stole beads beard
1002402 elder merry  coil  gown  plum    gold    crook     plant    river   butterflies band
1002403 elder fierce wild  robe  rust    gold    staff     cross    heaven  dragon    beard beads armour cape
1003101 child merry  buns  tunic hemp    teal    teapot    offer    bamboo  -
1003102 slim  merry  braid robe  sky     white   force     crane    river   -         scarf
1003103 slim  merry  tail  tunic green   gold    force     push     lake    -         band
1003104 child merry  buns  robe  mint    pink    camellia  offer    pines   butterflies blossom
1003201 slim  serene loose gown  navy    frost   force     crane    moon    -         silk
1003202 slim  calm   knot  robe  teal    mint    force     offer    bamboo  -         cap moustache gourd
1003203 slim  serene loose gown  grey    lilac   force     offer    peaks   birds
1003301 slim  calm   coil  gown  teal    gold    lantern   offer    moon    butterflies blossom
1003302 burly fierce tail  tunic navy    sky     force     push     peaks   -         band cape
1003401 elder calm   loose gown  mint    teal    force     crane    peaks   crane     crown beard
1003402 slim  merry  coil  gown  pink    red     camellia  offer    lake    butterflies tiara silk
1003403 elder serene coil  gown  plum    gold    force     crane    heaven  phoenix   tiara silk
1004101 slim  fierce knot  tunic black   grey    sabre     cross    moon    -         hood veil
1004102 slim  merry  braid tunic rust    teal    crescent  rest     desert  -         fur
1004103 burly merry  knot  tunic hemp    red     sabre     brandish town    -         moustache scar
1004104 slim  fierce braid tunic saffron red     crescent  thrust   desert  -         scarf
1004201 slim  merry  tail  tunic red     gold    sabre     guard    maple   birds     pelt
1004202 burly calm   loose tunic teal    white   sabre     raise    river   -         beard band
1004203 burly wicked wild  tunic black   wine    sabre     sweep    blight  -         scar armour
1004301 burly fierce wild  tunic wine    saffron ringsabre brandish desert  embers    whiskers armour band
1004302 slim  wicked coil  gown  wine    red     crescent  sweep    blight  butterflies blossom silk
1004401 burly calm   loose robe  navy    red     sabre     rest     desert  eagle     pelt cape beard crown
1004402 slim  fierce loose robe  white   plum    crescent  raise    moon    eagle     fur cape
1004403 slim  wicked loose gown  black   red     inkblade  sweep    blight  wyrm      silver crown armour cape scar
1005101 child merry  wild  tunic brown   gold    mallet    guard    town    -         band
1005102 child merry  buns  robe  pink    sky     kite      offer    lake    -
1005103 elder merry  knot  robe  hemp    black   signboard plant    town    -         cap moustache
1005104 child merry  braid tunic lilac   green   stones    push     bamboo  -         blossom
1005201 slim  merry  tail  tunic saffron teal    mallet    brandish temple  birds     band
1005202 elder serene knot  gown  pine    hemp    stones    offer    pines   -         beard
1005203 slim  wicked braid tunic navy    lilac   darts     thrust   bamboo  butterflies horns
1005301 slim  calm   loose gown  lilac   white   zither    cross    moon    -         blindfold
1005302 slim  wicked loose gown  grey    plum    brush     guard    blight  -         cap
1005401 slim  calm   coil  gown  navy    gold    orrery    offer    moon    halo      tiara silk
1005402 slim  merry  tail  gown  plum    red     fan       guard    town    embers    mask crown cape
1005403 elder calm   loose gown  white   black   brush     thrust   heaven  dragon    crown beard cape
"""

# By sect: the disciple, the wanderer and the master that a player's hero becomes.
SECTS = """
1 slim calm   tail  tunic frost   navy    sword   rest     snow   -
1 slim calm   tail  robe  sky     white   sword   guard    peaks  birds  band
1 slim fierce loose gown  white   navy    sword   raise    heaven swords crown cape
2 slim calm   tail  tunic hemp    rust    staff   plant    temple -
2 slim fierce tail  robe  saffron wine    staff   cross    pines  birds  band beads
2 slim fierce tail  robe  gold    red     staff   guard    heaven halo   crown armour cape
3 slim calm   tail  tunic mint    pine    force   push     bamboo -
3 slim calm   tail  robe  teal    white   force   crane    lake   birds  band
3 slim calm   loose gown  pine    mint    force   push     heaven crane  crown silk
4 slim calm   tail  tunic rust    black   sabre   brandish desert -
4 slim fierce tail  robe  red     black   sabre   rest     maple  birds  band pelt
4 slim fierce tail  robe  black   red     sabre   thrust   heaven embers crown armour cape
5 slim merry  tail  tunic lilac   plum    darts   guard    town   -
5 slim calm   tail  robe  plum    gold    fan     offer    moon   birds  band
5 slim calm   loose gown  navy    lilac   orrery  crane    heaven halo   crown silk
"""

STRANGER = "slim calm loose robe black grey sword rest peaks - straw veil"
TRAVELLER = "slim merry tail tunic sky red cane plant peaks - straw gourd"


def _look(picture, star, female, words):
    build, mood, hair, garb, robe, accent, prop, pose, setting, companion, *wears = words
    return Look(picture, star, female, build, mood, hair, garb, DYES[robe], DYES[accent], prop, pose, setting,
                companion, tuple(wears))


def _entries(table, key):
    return [words[1:] for words in map(str.split, table.strip().splitlines()) if words[0] == str(key)]


def of_sect(picture, sect, star, female):
    look = _look(picture, star, female, _entries(SECTS, sect)[(star - 1) // 2])
    if not female:
        return look
    wears = tuple({"crown": "tiara", "band": "blossom"}.get(worn, worn) for worn in look.wears)
    return dataclasses.replace(look, hair="braid" if star < 3 else "coil", mood="calm", wears=wears or ("blossom",))


def of_card(picture, sect, star, female):
    entries = _entries(CARDS, picture)
    return _look(picture, star, female, entries[0]) if entries else of_sect(picture, sect, star, female)


def stranger(picture):
    """Stands in for a picture that has yet to be downloaded."""
    return _look(picture, 1, False, STRANGER.split())


def traveller():
    return _look(0, 2, False, TRAVELLER.split())
