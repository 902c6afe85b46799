local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('すると、主の手がこちらへ伸びてきた。');","KWA();","NAM('カルヴォルン');","MES('……そう拗ねるな。お前は今も、俺のいちば\nんの相棒だ。');","KWA();","NAM('$OWNER');","NAR('大きな手が、わしの首をぽんぽんと叩く。');","KWA();","EEN('label21');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
