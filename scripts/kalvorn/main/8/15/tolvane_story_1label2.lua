local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct70.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(また、置いていかれる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見送るだけなんて、もう嫌だ)');","KWA();","NAM('$OWNER');","NAR('伸ばした手の先で、冷たい風が渦を巻いてい\nる。');","KWA();","NAM('$OWNER');","NAR('道は、まだ閉じきってはいなかった。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
