local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、台所のほうから、ガラスの割れる甲\n高い音が響いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今の音……！？');","KWA();","EEN('label9');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
