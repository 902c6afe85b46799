local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('「こっちの夕焼けも、すげえぞ」……ふふ。');","KWA();","NAM('$OWNER');","NAR('写真の下に並んだ短い言葉を、私は何度も読\nみ返した。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
