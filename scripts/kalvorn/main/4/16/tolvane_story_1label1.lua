local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ごちそうさまでした。そろそろ出ないと、電\n車に遅れちゃう。');","KWA();","EEN('label2');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
