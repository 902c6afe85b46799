local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜は、徹夜してでも原稿を仕上げなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、タムリゼルさんには早く帰るって約\n束しちゃったし……)');","KWA();","EEN('NULL');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
