local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('こ、こうですか？');","KWA();","NAM('$OWNER');","NAR('とんとんと包丁がまな板を叩く音が、夜の台\n所に小さく響く。');","KWA();","EEN('label4');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
