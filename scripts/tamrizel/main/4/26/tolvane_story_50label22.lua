local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('申し訳ありません！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい！');","KWA();","NAM('$OWNER');","NAR('二人の声が、夜の庭にぴたりと重なった。');","KWA();","CSK('51');","EEN('NULL');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
