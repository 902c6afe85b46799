local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('最後の一文を打ち終えた時には、もう夜の十\n時を回っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっと、終わった……)');","KWA();","EEN('label2');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
