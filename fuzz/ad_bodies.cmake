# The ad clients' JSON bodies (house-ads feed; native ad and location) get
# their fuzz targets here once their parsers exist in ads/.
