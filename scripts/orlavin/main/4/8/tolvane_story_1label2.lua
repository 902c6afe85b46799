local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct158.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('開いてみると、少し癖のある筆の文字で、こ\nう書かれていた。');","KWA();","NAM('$OWNER');","NAR('『今日も君が笑顔でいられますように。オル\nラヴィン』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなの、ずるい。泣きそうになっちゃう)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
