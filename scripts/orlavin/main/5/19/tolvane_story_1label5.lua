local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('だから今夜、家主さんを連れ出したのか。');","KWA();","NAM('セスマイア');","MES('最後の思い出、ってやつかよ。');","KWA();","NAM('セスマイア');","MES('ばかやろう……一人で決めやがって。');","KWA();","EEN('label6');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
