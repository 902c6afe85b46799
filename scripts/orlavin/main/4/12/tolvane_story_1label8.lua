local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct160.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('初めての撮影から、まだ一週間しか経ってい\nない。');","KWA();","NAM('$OWNER');","NAR('それなのに、雑誌に載ったオルラヴィンさん\nの写真は、たちまち評判になった。');","KWA();","NAM('$OWNER');","NAR('仕事の依頼は次々に舞い込み、今では事務所\nでもいちばんの注目株らしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、遠い人になっちゃいそう)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
