local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('違います！\u3000全然違います！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('国は同じで、時代が違うんです。それに、私\nは姫君なんかじゃありません！');","KWA();","EEN('label2');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
