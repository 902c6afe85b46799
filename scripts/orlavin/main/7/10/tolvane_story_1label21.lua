local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg","chara/qk_03ea_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('カルヴォルン。……からかいに来たのかい。');","KWA();","NAM('オルラヴィン');","MES('港のことなら、もう手は打ったよ。異国の船\nは、この国には入れない。');","KWA();","EEN('label22');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
