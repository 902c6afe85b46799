local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('しょうがねえだろ。どうしてもって頼まれた\nんだ。');","KWA();","NAM('セスマイア');","MES('あいつ、本気だったぜ？\u3000あんな顔見せられ\nちゃ、断れねえよ。');","KWA();","EEN('label6');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
