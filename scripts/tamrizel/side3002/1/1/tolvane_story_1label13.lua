local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('私は布団の端をつかみ、ひと息に引きはがし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ……な、何するんですか！');","KWA();","EEN('label14');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
