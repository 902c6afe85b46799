local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct61.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('タムリゼルさんが差し出したのは、びっしり\nと数式の書き込まれた紙の束だった。');","KWA();","NAM('$OWNER');","NAR('気圧に、風向きに、雷の落ちた場所と時刻。');","KWA();","NAM('$OWNER');","NAR('図書館に通いつめて、タムリゼルさんは一人\nで答えを出したのだ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
