local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃあ、行ってきます！');","KWA();","NAM('$OWNER');","NAR('靴を履いて振り返ると、いつの間にかタムリ\nゼルさんが後ろに立っていた。');","KWA();","EEN('label14');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
