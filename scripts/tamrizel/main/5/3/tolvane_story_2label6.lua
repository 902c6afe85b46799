local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$OWNER');","NAR('思い出したとたんに指の力が抜けて、茶碗が\n手から滑り落ちた。');","KWA();","EEN('NULL');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
