local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('瞬きをひとつした時には、もう何もかも元ど\nおりになっていた。');","KWA();","NAM('$OWNER');","NAR('壁も灯りも、何事もなかったかのように静ま\nり返っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今の……。');","KWA();","EEN('label5');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
