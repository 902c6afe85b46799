local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は大慌てで、オルラヴィンさんを部屋から\n追い出した。');","KWA();","NAM('$OWNER');","NAR('急いで着替えて廊下に出ると、当の本人は壁\nにもたれて私を待っていた。');","KWA();","EEN('label2');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
