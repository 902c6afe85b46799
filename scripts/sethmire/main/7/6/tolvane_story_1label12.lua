local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s003_t1.jpg","chara/qk_02aa_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺は、あいつに恥ずかしくない戦をする。蓮\n司も、殿も、誰一人死なせねえ。');","KWA();","EEN('label13');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
