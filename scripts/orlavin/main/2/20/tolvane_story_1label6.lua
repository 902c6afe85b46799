local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘……本当に、オルラヴィンさん！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの笑顔、見間違えるはずがない。でも、\nどうしてここに……)');","KWA();","EEN('label7');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
