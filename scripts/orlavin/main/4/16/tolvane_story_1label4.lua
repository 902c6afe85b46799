local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct165.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('司会者');","MES('ぜひ、お名前を教えてください。');","KWA();","NAM('オルラヴィン');","MES('その人の名前は――');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが口にした名前は、ピーと\nいう電子音にかき消された。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、何て言ったの……？)');","KWA();","EEN('label5');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
