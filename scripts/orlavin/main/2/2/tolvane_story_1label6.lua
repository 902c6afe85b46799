local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは私の手をすくい上げ、あ\nの朝と同じように、甲に唇を落とした。');","KWA();","EEN('label7');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
