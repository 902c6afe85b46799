local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg","chara/qk_03ea_up.png","chara/qk_03_f4_up.png"],"sounds":["sound/qk_03_07H_14.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('会えなくても、僕は君を想い続ける。');","KWA();","NAM('オルラヴィン');","MES('それが、ただのオルラヴィンが選んだ生き方\nなんだ。');","KWA();","STO('0');","EEN('label31');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
