local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('次の瞬間、タクシーは急ブレーキで止まり、\n運転手さんは鍵を抜き取って、雨の中へ飛び\n出していった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待ってください……！');","KWA();","EEN('label13');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
