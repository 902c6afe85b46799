local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('しょんぼりと丸まった背中を見ていたら、胸\nの奥がきゅっとなった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きっと、試食のときみたいに、嬉しそうに\n選んでくれたんだろうな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。');","KWA();","NAM('$OWNER');","NAR('私は缶からマシュマロをひとつつまんで、口\nに入れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……おいしいです。ふわふわで、甘くて。');","KWA();","EEN('label11');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
