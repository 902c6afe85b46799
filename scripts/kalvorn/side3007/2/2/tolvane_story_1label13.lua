local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、どうして並木道のこと\nを知ってるの……)');","KWA();","NAM('$OWNER');","NAR('旗に囲まれた敷物の上には、重箱がずらりと\n並んでいる。');","KWA();","NAM('$OWNER');","NAR('その奥に、もう一人、思いがけない人の姿が\nあった。');","KWA();","EEN('label14');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
