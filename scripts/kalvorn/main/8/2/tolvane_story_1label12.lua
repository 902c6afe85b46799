local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わっ……！');","KWA();","NAM('$OWNER');","NAR('タクシーは水しぶきを上げて、嵐の夜の大通\nりへ飛び出した。');","KWA();","EEN('label13');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
