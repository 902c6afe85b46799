local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ずるい。こんなの、ずるい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さよならくらい、書いてくださいよ……。');","KWA();","NAM('$OWNER');","NAR('真っ白な便箋を胸に抱いて、私は声を上げて\n泣いた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
