local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct159.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ふと、オルラヴィンさんと初めて月を見た夜\nのことを思い出した。');","KWA();","NAM('オルラヴィン');","MES('お礼だよ。今日一日、僕たちのために頑張っ\nてくれた君への。');","KWA();","NAM('オルラヴィン');","MES('……困らせたかな。でも、嫌じゃなかったの\nなら嬉しい。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
