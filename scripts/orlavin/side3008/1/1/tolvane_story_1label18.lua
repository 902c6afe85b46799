local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。……これです。');","KWA();","NAM('$OWNER');","NAR('私が差し出した半紙には、「笑顔」の二文字\nが書いてあった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今年も、みんなで笑って過ごせたらいいなと\n思って。');","KWA();","EEN('label19');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
