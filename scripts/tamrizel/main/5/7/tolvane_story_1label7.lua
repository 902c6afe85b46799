local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。');","KWA();","NAM('$OWNER');","NAR('戸を開けるのと同時に、奥で誰かが立ち上が\nる気配がした。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
