local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(誤解されたまま、ずっと苦しかった。けれ\nど、あの夜……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一人で泣いていた私を、あの人が見つけて\nくれたんだ)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
