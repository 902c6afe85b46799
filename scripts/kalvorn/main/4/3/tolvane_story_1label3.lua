local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、その四人というのは、我らのこと\nだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。名前も、どこから来たのかも書いてい\nません。同居人、とだけ。');","KWA();","NAM('カルヴォルン');","MES('ならばよい。……よう見ておるな。朝の騒ぎ\nが、そのまま書いてある。');","KWA();","EEN('label4');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
