local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(背が高くて、きれいな男の人……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさかね。家で待ってるって、約束してく\nれたんだし)');","KWA();","EEN('label5');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
