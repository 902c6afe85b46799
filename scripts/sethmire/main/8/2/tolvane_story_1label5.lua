local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03aa_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('夜明けまで、あと二刻もないね。');","KWA();","NAM('オルラヴィン');","MES('セスマイアのやつ、頭を冷やすにしても、長\nすぎる。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEも、まだ戻らない。二人とも、この\n嵐の中のどこかにいるんだ。');","KWA();","EEN('label6');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
