local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_4.jpg"],"sounds":["sound/qk_01_00_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('元の地へ戻る手立てが見つかるまで、この屋\n敷が我らの本陣だ。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
