local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('乗り込む前に、オルラヴィンさんがふと足を\n止めて振り返った。');","KWA();","NAM('$OWNER');","NAR('笑みの消えた横顔が、通りの向こうの人混み\nをじっと見つめている。');","KWA();","EEN('label7');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
