local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('はあ？\u3000何言ってんだ、お前。');","KWA();","NAM('セスマイア');","MES('仲間を斬れって？\u3000冗談にしても、笑えねえ\nぞ。');","KWA();","EEN('label14');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
