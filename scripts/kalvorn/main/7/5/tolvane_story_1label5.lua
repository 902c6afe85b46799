local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$OWNER');","NAR('突然、ガタンと音を立てて、エレベーターが\n大きく揺れた。');","KWA();","NAM('$OWNER');","NAR('足元が浮き上がるような感覚に、手すりをつ\nかみ損ねてよろめいた。');","KWA();","EEN('label6');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
