local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('まあいいや。オルラヴィンの手の早さは、今\nに始まったことじゃねえしな。');","KWA();","NAM('セスマイア');","MES('それより$FIRSTNAMEちゃん、そんなにめかし込\nんで、どこ行くんだ？');","KWA();","NAM('セスマイア');","MES('外はまだ、何があるかわからねえんだろ。一\n人で大丈夫か？');","KWA();","EEN('NULL');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
