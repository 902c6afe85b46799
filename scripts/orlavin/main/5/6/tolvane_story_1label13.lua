local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('彼の視線の先で、見知らぬ女性がこちらを振\nり向いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰……。編集長の席に、知らない人が座っ\nてる)');","KWA();","EEN('label14');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
