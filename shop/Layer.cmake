# The cash shop: above the battle layer (its countdown is the battle timer widget) and the unit screens.
varnholt_layer(shop shop battle units campaign actors state content app engine host)
