local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_2.jpg","adv/qk_03_e3_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","FIN('0','0','0');","SCR('1','1','7');","NAM('$OWNER');","NAR('');","KWA();","NAM('$OWNER');","NAR('降りしきる雨の中で、私たちは向かい合って\nいた。');","KWA();","NAM('$OWNER');","NAR('あの人の手が、冷えた私の頬を包み込む。');","KWA();","NAM('$OWNER');","NAR('その手のひらだけが、やけに温かかった。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
