local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ふん。この世の若い者は、躾がなっておらん\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、本当にありがとうござい\nました。');","KWA();","NAM('カルヴォルン');","MES('礼には及ばん。今日の俺は、お前の家来だか\nらな。');","KWA();","NAM('$OWNER');","NAR('そう言って、カルヴォルンさんはわずかに口\nの端を上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家来にしては、迫力がありすぎますよ。');","KWA();","EEN('label8');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
