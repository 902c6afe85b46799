local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本日から準備室でお世話になります、\n$LASTNAME $FIRSTNAMEです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よろしくお願いします！');","KWA();","EEN('label2');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
