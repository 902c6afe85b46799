local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戻ったか、家主。見よ、これが我らの軍資金\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ぐ、軍資金……！？');","KWA();","EEN('NULL');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
