local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('コンビニのおにぎりとカップ麺で、遅すぎる\n夕食をどうにか済ませた。');","KWA();","NAM('$OWNER');","NAR('お風呂から上がって、ようやく自分の部屋で\n一息つけたのは、日付が変わる頃だった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
