local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s003_t10.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ。床ごと、ぐらっときやがった。');","KWA();","NAM('セスマイア');","MES('他の客は、誰も気づいてねえみたいだぜ。');","KWA();","EEN('label4');"] ]]
function story_1100050028()
	setupResource(a)
	startScript(b)
end
story_1100050028()
