local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。私、近くのコンビニで何か買っ\nてきますから。');","KWA();","EEN('label7');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
