local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(背中に回された腕が、あったかい)');","KWA();","EEN('label6');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
