local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――その夜。遅くに家へ帰ると、居間にまだ\n明かりがついていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました……？');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
