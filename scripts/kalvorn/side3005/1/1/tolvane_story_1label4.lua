local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('窓の外をのぞくと、庭に土煙が舞い上がって\nいた。');","KWA();","NAM('$OWNER');","NAR('馬に跨ったカルヴォルンさんが、狭い庭をぐ\nるりと駆けている。');","KWA();","EEN('label5');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
