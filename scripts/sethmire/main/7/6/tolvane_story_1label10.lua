local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s003_t1.jpg","chara/qk_03ab_up.png","chara/qk_03_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア。$FIRSTNAMEのことを、考えていた\nんだね。');","KWA();","EEN('label11');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
