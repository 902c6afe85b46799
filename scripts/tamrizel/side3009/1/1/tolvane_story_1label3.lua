local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('『家主。まだ起きておいでですか』');","KWA();","NAM('$OWNER');","NAR('戸の向こうから、控えめな声がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。どうぞ。');","KWA();","EEN('label4');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
