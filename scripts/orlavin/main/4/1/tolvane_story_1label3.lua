local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ずぶ濡れで家に帰り着いたのは、夜もすっか\nり更けた頃だった。');","KWA();","NAM('$OWNER');","NAR('お風呂で温まって居間へ戻ると、オルラヴィ\nンさんが待っていた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
