"""The layouts of the hub's hero, as the hero table names them: a figure that breathes, standing on the origin."""
from art.portraits import FEET_MARGIN, STANDING_SIZE

LAYOUT = """<layout autoplay="idle">
  <node>
    <sprite id="hero" image="images/figure/{picture}.png" ay="{feet:.4f}"/>
  </node>
  <timeline name="idle" length="3.6" next="idle">
    <track target="hero" property="scale">
      <key t="0" value="1 1" ease="in-out"/>
      <key t="1.8" value="1.004 1.012" ease="in-out"/>
      <key t="3.6" value="1 1"/>
    </track>
  </timeline>
</layout>
"""


def declare(catalog):
    pictures = {hero[f"{sex}_layout"]: hero[f"{sex}_picture"]
                for hero in catalog.table("mastercard_base.csv") for sex in ("male", "female")}
    for name, picture in pictures.items():
        layout = LAYOUT.format(picture=picture, feet=FEET_MARGIN / STANDING_SIZE[1])
        for folder in ("lyo", "lyo_i5"):
            catalog.file(f"lyoResources/{folder}/{name}.lyoi", layout.encode())
