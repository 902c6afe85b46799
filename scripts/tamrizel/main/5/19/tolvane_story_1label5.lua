local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(居間、真っ暗……)');","KWA();","NAM('$OWNER');","NAR('明かりのスイッチを手探りしていると、暗が\nりの中で、誰かが身じろぎする気配がした。');","KWA();","EEN('label6');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
