local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜から、オルラヴィンさんはずっと優\nしい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それなのに私は、あの人の昔のことをほと\nんど知らない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お城にいた頃のこと、少し調べてみようか\nな)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
