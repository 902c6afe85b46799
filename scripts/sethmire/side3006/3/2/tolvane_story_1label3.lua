local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('枝の上から見下ろす庭は、思っていたよりも\n遠い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(足がすくむ……)');","KWA();","NAM('$OWNER');","NAR('幹にしがみつく私の隣に、セスマイアさんが\n軽々と腰を下ろした。');","KWA();","EEN('label4');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
