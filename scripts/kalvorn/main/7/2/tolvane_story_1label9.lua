local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct04.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅前のタクシー乗り場には、もう一台の車も\n残っていなかった。');","KWA();","NAM('$OWNER');","NAR('雨に打たれながら、私は通りの向こうに目を\n凝らした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い、一台でいいから……)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
