local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('傘を差して庭に出ると、濡れた土の匂いがし\nた。');","KWA();","NAM('$OWNER');","NAR('軒下の暗がりで、馬が静かにこちらを見てい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('起こしちゃったかな。ごめんね。');","KWA();","EEN('label7');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
