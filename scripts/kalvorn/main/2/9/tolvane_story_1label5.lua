local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('角を曲がったところで、少し先に人だかりが\nできているのが見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな時間に、何だろう……？)');","KWA();","EEN('label6');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
