local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('五分だと？\u3000その五分を、幾度重ねた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……やです……まぶしい……。');","KWA();","NAM('カルヴォルン');","MES('布団に潜るな。逃がさんぞ。');","KWA();","EEN('label11');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
