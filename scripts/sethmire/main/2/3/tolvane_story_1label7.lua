local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('気にすんな。あいつは言葉が足りねえんだ。');","KWA();","NAM('セスマイア');","MES('それに、俺もあの木は惜しいと思うぜ。');","KWA();","NAM('セスマイア');","MES('そうだ、幹の上のほうは無事だろ。あれで木\n刀を削ってやろうか。');","KWA();","EEN('label8');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
