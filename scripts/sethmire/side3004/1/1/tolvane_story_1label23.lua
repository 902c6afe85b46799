local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(言っちゃった……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの、今のは、その……！');","KWA();","NAM('$OWNER');","NAR('顔が熱い。ヘッドホンで隠せたらいいのに。');","KWA();","EEN('label24');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
