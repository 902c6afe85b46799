local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜明け前の家は静まり返り、二階の小さな部\n屋が、$FIRSTNAMEと僕の眠りを包んでいた。');","KWA();","NAM('$OWNER');","NAR('翌朝、勝手に部屋に入ったことを$FIRSTNAMEに\n叱られたのは、また別の話だ。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
