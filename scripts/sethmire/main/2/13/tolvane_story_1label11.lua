local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('そこにいるのは誰だ！');","KWA();","NAM('$OWNER');","NAR('鋭い声が、夜の住宅街を切り裂いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の声……まさか！)');","KWA();","EEN('NULL');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
