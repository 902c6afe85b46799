local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct94.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('馬上で前を見つめるオルラヴィンさんの横顔\nを、私はそっと見上げた。');","KWA();","NAM('$OWNER');","NAR('四百年後の世界に残してきたものを、思わな\nいわけじゃない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、私はこの人のそばで生きていく)');","KWA();","NAM('$OWNER');","NAR('風が、雨雲を遠くへ運んでいく。');","KWA();","NAM('$OWNER');","NAR('雲の切れ間から、まぶしい光が差し込んでき\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうか、この人の守る国が、ずっと笑顔で\nあふれていますように)');","KWA();","FOU('0','0','0');","EEN('label31');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
