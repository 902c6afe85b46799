local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだよ、その顔。');","KWA();","NAM('セスマイア');","MES('悪いやつを追い出して、何が悪いんだ。');","KWA();","EEN('label14');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
