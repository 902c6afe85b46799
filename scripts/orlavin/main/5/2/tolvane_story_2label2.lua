local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('わかった。今日は、君をちゃんと送り出す。');","KWA();","NAM('オルラヴィン');","MES('そのかわり、帰ってきたら一番に僕のところ\nへ来てね。');","KWA();","EEN('NULL');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
