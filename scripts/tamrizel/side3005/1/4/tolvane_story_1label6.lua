local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんの視線が、すっと私の背中の\nほうへ動く。');","KWA();","NAM('$OWNER');","NAR('紙袋ががさりと鳴って、背筋に冷や汗が伝っ\nた。');","KWA();","EEN('label7');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
