local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('燃やしてねえよ！\u3000ちょっと、焼きすぎただ\nけだって。');","KWA();","NAM('セスマイア');","MES('菓子ってのは、火加減がやたらと難しいんだ\nな。俺、初めて知ったぜ。');","KWA();","EEN('label7');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
