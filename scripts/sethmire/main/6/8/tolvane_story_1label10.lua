local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('榊さんが立ち上がったとき、強い風が吹きつ\nけて、喫茶店の窓ががたがたと鳴った。');","KWA();","EEN('label11');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
