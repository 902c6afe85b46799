local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは何かを言いかけて、そのま\nま書斎へ戻っていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、タムリゼルさん――');","KWA();","NAM('$OWNER');","NAR('書斎の戸が閉まる音が、静かな廊下に小さく\n響いた。');","KWA();","EEN('label4');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
