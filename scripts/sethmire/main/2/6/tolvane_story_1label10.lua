local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関で靴を履いていると、廊下の奥から足音\nが近づいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、行ってきます。お留守番、よろしく\nお願いしますね！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日こそ、榊さんに相談してみよう)');","KWA();","EEN('label11');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
