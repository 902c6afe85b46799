local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(今朝も、台所からいい匂いがしてた)');","KWA();","EEN('label5');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
