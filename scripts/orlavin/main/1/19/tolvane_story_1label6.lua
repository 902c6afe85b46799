local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、それは困るな。今夜は月に免じて、こ\nのまま許してほしい。');","KWA();","NAM('$OWNER');","NAR('耳元でささやかれて、私は身動きひとつでき\nなくなった。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
