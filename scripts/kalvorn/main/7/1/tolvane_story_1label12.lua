local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('次の瞬間、車は急ブレーキで止まり、運転手\nさんは鍵を抜いて雨の中へ逃げ出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください……！');","KWA();","EEN('label13');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
