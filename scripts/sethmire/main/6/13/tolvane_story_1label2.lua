local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('昼過ぎの電車は、がらんとしていた。');","KWA();","NAM('$OWNER');","NAR('台風に備えて、みんな外出を控えているのだ\nろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(撮影が終わったら、まっすぐ帰ろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、今日は家にいるかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰ったら、ゆうべの続きを話したい)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
