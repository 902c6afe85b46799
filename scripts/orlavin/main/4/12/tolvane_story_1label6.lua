local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。玄関を出ると、ちょうどオルラヴィン\nさんも出かけるところだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。もしかして、これから\nお仕事ですか。');","KWA();","EEN('label7');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
