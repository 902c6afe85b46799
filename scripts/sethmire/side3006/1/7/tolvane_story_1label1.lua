local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('地下の食料品売り場に下りると、甘い香りが\nふわりと漂ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、ホワイトデーの特設コーナーですね。');","KWA();","EEN('label2');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
