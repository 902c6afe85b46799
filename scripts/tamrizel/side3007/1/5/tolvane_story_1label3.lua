local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、煮しめは私が教えますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('里芋に、にんじんに、れんこん……。あと、\n鶏肉も。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おにぎりの具は、鮭と梅と、昆布かな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、たくさん食べるから、多めに買わ\nなきゃ)');","KWA();","EEN('label4');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
