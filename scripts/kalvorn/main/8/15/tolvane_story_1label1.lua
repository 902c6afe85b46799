local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(行っちゃった……)');","KWA();","NAM('$OWNER');","NAR('開いていた扉の隙間が、ゆっくりと細くなっ\nていく。');","KWA();","EEN('label2');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
