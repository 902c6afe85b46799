local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('本はすべて、タムリゼルさんの背中と肩で受\nけ止められていた。');","KWA();","NAM('$OWNER');","NAR('眼鏡が、少しだけずれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんこそ、大丈夫ですか？');","KWA();","EEN('label4');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
