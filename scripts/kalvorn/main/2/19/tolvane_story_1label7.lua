local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('門灯の明かりの下に、見慣れたスーツ姿の男\nの人が立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……！\u3000どうしたんですか、こんな時\n間に。');","KWA();","EEN('label8');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
