local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct164.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('……いますよ。僕が運命の人だと決めた女性\nが、一人だけ。');","KWA();","NAM('司会者');","MES('えっ、運命の人！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(えっ……)');","KWA();","EEN('label4');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
